#pragma once
// What the console sends, taken in without waiting: keys as the BIOS
// reports them, mouse events into the driver model, the live control-key
// state, and window size changes.
#include <windows.h>

#include <cstdint>
#include <deque>
#include <functional>

#include "terminal/decoder/input_events.h"
#include "terminal/input/mouse_model.h"

namespace zv::windows {

class ConsoleInput {
 public:
  using Resized = std::function<void()>;
  ConsoleInput(HANDLE input, int rows, Resized resized);

  // Reads every record waiting, up to a full key queue.
  void Pump();
  bool HasKey() const { return !keys_.empty(); }
  terminal::KeyPress TakeKey();
  terminal::MouseModel& Mouse() { return mouse_; }
  // The shift-state bits the latest record had held.
  uint8_t LiveShift() const;

 private:
  void Take(const INPUT_RECORD& record);
  void TakeKey(const KEY_EVENT_RECORD& key);
  void TakeMouse(const MOUSE_EVENT_RECORD& mouse);

  // Past this many waiting keys the rest stay in the console's queue.
  static constexpr std::size_t kMostKeys = 1024;

  HANDLE input_;
  Resized resized_;
  std::deque<terminal::KeyPress> keys_;
  terminal::MouseModel mouse_;
  DWORD buttons_ = 0;
  DWORD control_state_ = 0;
};

}  // namespace zv::windows
