#pragma once
// The run time's console services over the video services: a window on the
// screen, a cursor inside it, the current text attribute and clearing.
// Coordinates count from 1 and are relative to the window.
#include <cstdint>
#include <string_view>

#include "platform/pc_facts.h"
#include "platform/video.h"

namespace zv::platform {

class ConsoleServices {
 public:
  // Start-up of the display services: a text mode, the current attribute
  // from the cell under the cursor (blink cleared), the whole-screen window.
  explicit ConsoleServices(Video& video);

  uint8_t Columns() const { return kScreenColumns; }
  uint8_t Rows() const { return rows_; }
  uint8_t TextAttr() const { return text_attr_; }

  // A window that does not fit the screen is ignored; otherwise the cursor
  // goes to its top-left corner.
  void SetWindow(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2);
  // A position outside the window leaves the cursor where it is.
  void GotoXY(int x, int y);
  uint8_t WhereX();
  uint8_t WhereY();
  // Blanks in the text attribute over the window; the cursor to (1, 1).
  void ClearScreen();
  // Text written at the cursor in the text attribute, as standard output
  // shows it: CR to the window's left edge, LF down a row, a line that runs
  // past the right edge goes on in the next row, the window scrolls up
  // below its last row.
  void WriteText(std::string_view text);

 private:
  uint8_t* Memory();
  uint8_t* CellAt(int column, int row);
  void NewLine(int& row);

  Video& video_;
  uint8_t rows_ = 25;
  uint8_t text_attr_ = 0x07;
  uint8_t left_ = 1, top_ = 1, right_ = kScreenColumns, bottom_ = 25;
};

// Created first at start-up; lives until the process ends.
extern ConsoleServices* Console;

}  // namespace zv::platform
