#pragma once
// All text output goes through one ScreenWriter: bound to the visible
// display (or to a buffer in memory), it draws text, boxes and shadows into
// the cells through its CellWriter, and keeps the cursor record.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/console.h"
#include "platform/video.h"
#include "screen/cell_writer.h"
#include "screen/screen_types.h"

namespace zv {

class DisplayInfo;
struct ShadowSettings;

class ScreenWriter {
 public:
  // Unbound: writes report screen error 2 until Open. The display and the
  // console are the ones Open(0, 0, ...) binds to.
  ScreenWriter(platform::Video& video, const DisplayInfo& display,
               platform::ConsoleServices& console);
  ScreenWriter(const ScreenWriter&) = delete;
  ScreenWriter& operator=(const ScreenWriter&) = delete;
  ~ScreenWriter();

  // Open(0, 0, attr) binds to the display and leaves it as it is; any other
  // size makes a buffer in memory, cleared to blanks in `attr`.
  void Open(uint8_t width, uint8_t depth, Attr attr);
  void RequireBuffer() const;

  uint8_t Width() const { return width_; }
  uint8_t Depth() const;
  uint8_t* Cells() const { return cells_; }
  bool IsDisplay() const { return is_display_; }
  char HighlightMarker() const { return marker_; }
  CellWriter& Engine() { return *engine_; }

  // Text on one row (text_writing.cpp).
  void WriteAt(uint8_t x, uint8_t y, Attr attr, std::string_view text);
  void WriteChars(uint8_t x, uint8_t y, std::string_view text);
  void WriteHighlighted(uint8_t x, uint8_t y, Attr hi_attr, Attr norm_attr, std::string_view text);
  void WriteCenter(uint8_t y, Attr attr, std::string_view text);
  void WriteCenterBetween(uint8_t x1, uint8_t x2, uint8_t y, Attr attr, std::string_view text);
  void WriteRight(uint8_t x, uint8_t y, Attr attr, std::string_view text);
  void ReadCell(uint8_t x, uint8_t y, Attr& attr, uint8_t& ch);
  Attr AttrAt(uint8_t x, uint8_t y);

  // Rectangles (boxes.cpp, shadows.cpp).
  void PaintArea(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, Attr attr);
  void FillArea(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, Attr attr, char ch);
  void Clear(Attr attr, char ch);
  void DrawBox(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, uint8_t left_margin,
               uint8_t right_margin, Attr frame_attr, Attr title_attr, Attr fill_attr,
               uint8_t style, bool filled, std::string_view title);
  void ShadowBox(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, Attr attr, uint8_t style);
  // Coordinates as int, not bytes, so that a shadow that would fall off
  // the screen's edge is cut rather than wrapped, even on a tall terminal.
  void DrawShadow(int x1, int y1, int x2, int y2, const ShadowSettings& settings);

  // Cursor, windows and copies (cursor.cpp).
  void LoadCursor();
  void GotoXY(uint16_t x, uint16_t y);
  void SetCursorShape(uint8_t start, uint8_t end);
  uint16_t CharHeight();
  void UnderlineCursor();
  void HalfBlockCursor();
  void HomeCursor();
  uint8_t CursorX() const { return cursor_x_; }
  uint8_t CursorY() const { return cursor_y_; }
  uint8_t CursorStart() const { return cursor_start_; }
  uint8_t CursorEnd() const { return cursor_end_; }
  void SetWindow(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2);
  void ResetWindow();
  void CopyOut(const uint8_t* source, uint8_t* destination, uint16_t count);

 private:
  // Puts a run through the engine, hiding the mouse pointer for the time of
  // the write when the run (and the cell after it) could touch it.
  template <typename Put>
  void GuardedWrite(uint8_t x, uint8_t y, std::size_t length, Put put);
  void DrawBoxTitle(std::string title, uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2,
                    uint8_t left_margin, uint8_t right_margin, Attr frame_attr, Attr title_attr,
                    const char* frame);
  void DrawTitleBlock(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, Attr frame_attr,
                      Attr title_attr, Attr fill_attr, std::string_view title);

  platform::Video& video_;
  const DisplayInfo& display_;
  uint8_t width_ = 0;
  uint8_t depth_ = 0;
  uint8_t* cells_ = nullptr;
  std::size_t cell_bytes_ = 0;
  std::unique_ptr<uint8_t[]> own_buffer_;
  uint8_t cursor_x_ = 1, cursor_y_ = 1;
  uint8_t cursor_start_ = 0, cursor_end_ = 0;
  std::unique_ptr<CellWriter> engine_;
  char marker_ = '~';
  bool depth_follows_display_ = false;
  bool is_display_ = false;
};

extern ScreenWriter* Screen;

}  // namespace zv
