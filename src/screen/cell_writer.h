#pragma once
// Every raw access to a buffer of cells: text and attribute runs, the window
// that clips them, cell copies and the console-side operations. Its
// operations are virtual, in a fixed order, so another cell writer can stand
// in for it by overriding the ones it needs.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/video.h"
#include "screen/screen_types.h"

namespace zv {

class DisplayInfo;

class CellWriter {
 public:
  // No window is in force until one is set.
  CellWriter(platform::Video& video, const DisplayInfo& display, platform::ConsoleServices& console)
      : video_(video), display_(display), console_(console) {}
  CellWriter(const CellWriter&) = delete;
  CellWriter& operator=(const CellWriter&) = delete;

  // `bytes` is the size of the buffer; nothing is ever written beyond it.
  void Bind(uint8_t* cells, uint8_t width, std::size_t bytes);

  bool WindowActive() const { return window_set_; }
  uint8_t WindowLeft() const { return window_set_ ? left_ : 1; }
  uint8_t WindowTop() const { return window_set_ ? top_ : 1; }
  // The window's corners as they were last set.
  struct WindowBounds {
    uint8_t x1, y1, x2, y2;
  };
  WindowBounds GetWindow() const { return {left_, top_, right_, bottom_}; }

  virtual void PutText(uint8_t x, uint8_t y, Attr attr, std::string_view text);
  virtual void PutChars(uint8_t x, uint8_t y, std::string_view text);
  virtual void ConsoleWrite(std::string_view text);
  virtual void ConsoleWriteLine(std::string_view text);
  virtual void MoveCursor(uint16_t x, uint16_t y);
  virtual uint8_t ConsoleColumn();
  virtual uint8_t ConsoleRow();
  virtual void SetWindow(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2);
  virtual void ResetWindow();
  virtual void PutAttr(uint8_t x, uint8_t y, Attr attr, uint16_t count);
  virtual void CopyFrom(const uint8_t* source, uint8_t* destination, uint16_t count);
  virtual void CopyTo(const uint8_t* source, uint8_t* destination, uint16_t count);
  virtual void ClearWindow(Attr attr, char ch);
  virtual ~CellWriter() = default;

 protected:
  // A run of cells placed by the window rules and cut to the buffer: the
  // first cell's index, how many cells, and how many characters of the text
  // fell before the buffer's start.
  struct Run {
    std::size_t first = 0;
    std::size_t count = 0;
    std::size_t skipped = 0;
  };
  Run Place(int x, int y, int length) const;
  // How many of `count` cells from `cell` lie inside the buffer (0 when
  // `cell` is outside it).
  std::size_t CellsInside(const uint8_t* cell, std::size_t count) const;
  bool OnDisplay() const;

  platform::Video& video_;
  const DisplayInfo& display_;
  platform::ConsoleServices& console_;
  uint8_t width_ = 0;
  uint8_t* cells_ = nullptr;
  std::size_t bytes_ = 0;
  uint8_t left_ = 1, top_ = 1, right_ = platform::kScreenColumns, bottom_ = 25;
  bool window_set_ = false;
  uint8_t saved_column_ = 0, saved_row_ = 0;
};

}  // namespace zv
