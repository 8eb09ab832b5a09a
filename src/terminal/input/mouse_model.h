#pragma once
// The mouse driver's state, fed by the terminal's mouse reports: buttons
// down now, per-button press and release counts with the position of the
// last of each, and the pointer position in the driver's pixels.
//
// Reports are applied as they arrive, except that a press is always seen
// down by at least one Read before its release (or anything else that lifts
// it) applies: a quick click often arrives as press and release in one
// read, and the key reader only notices a button it finds held. Asking
// where the pointer is (Position) is no Read: the screen writer asks it
// between the key reader's passes.
#include <array>
#include <cstdint>
#include <deque>

#include "platform/mouse_driver.h"
#include "platform/pc_facts.h"
#include "terminal/decoder/input_events.h"

namespace zv::terminal {

class MouseModel {
 public:
  static constexpr uint16_t kButtons = 3;
  static constexpr uint16_t kPixelsPerCell = platform::kMousePixelsPerCell;

  // Positions are kept inside a screen of `columns` x `rows` cells, as a
  // driver keeps its pointer on the screen.
  MouseModel(int columns, int rows);

  void Add(const MouseReport& report);
  // A key press: a button still held then lost its release.
  void AddKeyPress();
  // True when a look at the buttons would find what no look has shown (a
  // press, or a report held back behind one) and the program has looked
  // since the last call: it is reading the mouse, so it should not sleep.
  // A program that does not read the mouse may sleep however much waits.
  bool WorthALook();
  // True when a button is down and nothing came or changed since the last
  // Read: another would give the same answer.
  bool HeldAsLastRead() const;

  platform::MouseReading Read();
  platform::MouseReading Position() const { return {held_, x_, y_}; }
  platform::ButtonCount Presses(uint16_t button);
  platform::ButtonCount Releases(uint16_t button);
  void SetPosition(uint16_t x, uint16_t y);
  void ClearCounts();

 private:
  struct Waiting {
    bool key_press = false;
    MouseReport report;
  };
  // True when `entry` would lift a button no look has found down yet.
  bool HidesAPress(const Waiting& entry) const;
  void Settle();  // applies what may be applied
  void Apply(const Waiting& entry);
  void MoveTo(int column, int row);
  void Press(int button);
  void Release(uint16_t buttons);

  // A program that never reads the buttons must not make the queue grow.
  static constexpr std::size_t kMostWaiting = 64;

  int columns_, rows_;
  std::deque<Waiting> waiting_;
  uint16_t held_ = 0;
  uint16_t unseen_ = 0;               // held buttons pressed since the last look
  bool looked_ = false;               // a Read since the last WorthALook
  platform::MouseReading last_read_;  // what the last Read answered
  uint16_t x_ = 0, y_ = 0;
  std::array<platform::ButtonCount, kButtons> presses_{}, releases_{};
};

}  // namespace zv::terminal
