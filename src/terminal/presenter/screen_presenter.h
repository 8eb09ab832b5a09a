#pragma once
// The diffing writer: from the cell buffer and the cursor to the bytes that
// make the terminal show them, sending only what changed since the last
// call. It does no I/O, so tests and benchmarks drive it without a tty.
// The session keeps autowrap off, so writing the screen's last cell never
// scrolls it. The picture goes where ScreenLayout puts it, the surround
// blank in the colour of the picture's bottom-left cell (the backdrop).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/presenter/cell_screen.h"
#include "terminal/presenter/colours.h"
#include "terminal/presenter/cursor_moves.h"
#include "terminal/presenter/glyph_table.h"
#include "terminal/presenter/screen_layout.h"

namespace zv::terminal {

// How the terminal is told the cursor's shape.
enum class CursorCodes { kNone, kDecscusr, kLinuxConsole };

// The sequence that gives a terminal's cursor its user's style back.
std::string_view CursorStyleReset(CursorCodes codes);

class ScreenPresenter {
 public:
  ScreenPresenter(ColourDepth colours, CursorCodes cursor_codes, int depth, int columns, int rows,
                  GlyphTable glyphs = GlyphTable::Utf8());

  // The terminal's size changed: everything is sent again.
  void Resize(int columns, int rows);
  const ScreenLayout& Layout() const { return layout_; }
  // What the terminal shows is unknown (it was given back and taken again).
  void Invalidate();

  // `cells` holds 80 x depth cells, character byte then attribute byte.
  std::string Present(std::span<const uint8_t> cells, const CursorView& cursor);

  // A cleared screen with the phrases centred on it, in as many lines as
  // the terminal's width needs (see NoticeLines); the picture is sent again
  // by the next Present.
  std::string Notice(const std::vector<std::string_view>& phrases);

 private:
  // A cell as the terminal shows it: the glyph's code and the rendition.
  struct Look {
    uint8_t code;
    Pen pen;
  };
  Look LookOf(int value) const;
  void Repaint(std::string& out);
  void PresentSurround(std::span<const uint8_t> cells, std::string& out);
  void Blanks(Position from, int count, std::string& out);
  // What presenting rows changes: kept before a trial, put back after it.
  struct Saved {
    std::vector<int> shown;  // the cells of the rows written, row after row
    std::optional<Pen> pen;
    std::optional<Position> at;
    std::optional<bool> visible;
    std::optional<CursorShape> shape;
    std::optional<bool> line_drawing;
  };
  Saved Save(const std::vector<int>& rows) const;
  void PutBack(const std::vector<int>& rows, const Saved& saved);
  std::vector<int> ChangedRows(std::span<const uint8_t> cells, const CursorView& cursor) const;
  void PresentChanged(std::span<const uint8_t> cells, const CursorView& cursor, std::string& out);
  void PresentRows(std::span<const uint8_t> cells, const std::vector<int>& rows,
                   const CursorView& cursor, std::string& out);
  void PresentRow(std::span<const uint8_t> cells, int y, std::string& out);
  void MoveTo(Position to, std::span<const uint8_t> cells, int y, std::string& out);
  std::optional<std::string> RewriteGap(std::span<const uint8_t> cells, int y, Position to) const;
  void SetLineDrawing(bool on, std::string& out);
  void PlaceCursor(std::span<const uint8_t> cells, const CursorView& cursor, std::string& out);
  void SetVisible(bool visible, std::string& out);
  std::size_t Index(int x, int y) const {
    return std::size_t(y - 1) * kScreenColumns + std::size_t(x - 1);
  }

  ColourDepth colours_;
  CursorCodes cursor_codes_;
  int depth_;
  ScreenLayout layout_;
  GlyphTable glyphs_;
  // What the terminal shows: character and attribute per cell, -1 unknown.
  std::vector<int> shown_;
  bool valid_ = false;
  std::optional<uint8_t> surround_;  // the attribute the surround shows
  std::optional<Pen> pen_;
  std::optional<Position> at_;  // on the terminal
  std::optional<bool> visible_;
  std::optional<CursorShape> shape_;
  std::optional<bool> line_drawing_;  // the terminal is in its line-drawing set
};

}  // namespace zv::terminal
