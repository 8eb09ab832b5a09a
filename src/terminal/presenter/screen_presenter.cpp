#include "terminal/presenter/screen_presenter.h"

#include <algorithm>

#include "terminal/presenter/notice_lines.h"

namespace zv::terminal {
namespace {

constexpr int kUnknown = -1;
// Unchanged cells are rewritten instead of skipped only over short gaps.
constexpr int kLongestGap = 4;

int CellValue(std::span<const uint8_t> cells, std::size_t index) {
  return cells[index * 2] | (cells[index * 2 + 1] << 8);
}

std::string_view ShapeCode(CursorCodes codes, CursorShape shape) {
  const bool block = shape == CursorShape::kBlock;
  switch (codes) {
    case CursorCodes::kDecscusr:
      return block ? "\x1b[1 q" : "\x1b[3 q";
    case CursorCodes::kLinuxConsole:
      return block ? "\x1b[?4c" : "\x1b[?2c";
    case CursorCodes::kNone:
      break;
  }
  return {};
}

}  // namespace

std::string_view CursorStyleReset(CursorCodes codes) {
  switch (codes) {
    case CursorCodes::kDecscusr:
      return "\x1b[0 q";
    case CursorCodes::kLinuxConsole:
      return "\x1b[?0c";
    case CursorCodes::kNone:
      break;
  }
  return {};
}

ScreenPresenter::ScreenPresenter(ColourDepth colours, CursorCodes cursor_codes, int depth,
                                 int columns, int rows, GlyphTable glyphs)
    : colours_(colours),
      cursor_codes_(cursor_codes),
      depth_(depth),
      columns_(columns),
      rows_(rows),
      glyphs_(std::move(glyphs)),
      shown_(std::size_t(depth) * kScreenColumns, kUnknown) {}

void ScreenPresenter::Resize(int columns, int rows) {
  columns_ = columns;
  rows_ = rows;
  Invalidate();
}

void ScreenPresenter::Invalidate() {
  valid_ = false;
  pen_.reset();
  at_.reset();
  visible_.reset();
  shape_.reset();
  line_drawing_.reset();
}

// The cursor's row goes last: what was typed there leaves its pen set for
// the next key typed.
std::string ScreenPresenter::Present(std::span<const uint8_t> cells, const CursorView& cursor) {
  std::string out;
  if (!valid_) Repaint(out);
  const int last_row = std::min(depth_, rows_);
  const int cursor_row = cursor.at.y;
  for (int y = 1; y <= last_row; ++y) {
    if (y != cursor_row) PresentRow(cells, y, out);
  }
  if (cursor_row >= 1 && cursor_row <= last_row) PresentRow(cells, cursor_row, out);
  PlaceCursor(cells, cursor, out);
  return out;
}

std::string ScreenPresenter::Notice(const std::vector<std::string_view>& phrases) {
  Invalidate();
  std::string out = glyphs_.LeaveLineDrawing() + "\x1b[0m\x1b[H\x1b[2J\x1b[?25l";
  std::vector<std::string> lines = NoticeLines(phrases, std::size_t(std::max(columns_, 1)));
  lines.resize(std::min(lines.size(), std::size_t(std::max(rows_, 1))));
  const int top = (rows_ - int(lines.size())) / 2 + 1;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int x = (columns_ - int(lines[i].size())) / 2 + 1;
    out += CursorMove(std::nullopt, {x, top + int(i)});
    out += lines[i];
  }
  return out;
}

// A monochrome adapter does not show black on black, bright or blinking:
// such a cell is blank.
ScreenPresenter::Look ScreenPresenter::LookOf(int value) const {
  const auto code = static_cast<uint8_t>(value & 0xFF);
  const auto attr = static_cast<uint8_t>(value >> 8);
  if (Invisible(attr, colours_)) return {' ', Pen{}};
  return {code, PenFor(attr, colours_)};
}

// The terminal is cleared to its default colours, so every cell is sent and
// whatever lies beyond 80 columns or below the last row stays blank.
void ScreenPresenter::Repaint(std::string& out) {
  if (visible_.value_or(true)) out += "\x1b[?25l";
  visible_ = false;
  out += "\x1b[0m\x1b[H\x1b[2J";
  pen_ = Pen{};
  at_ = Position{1, 1};
  std::fill(shown_.begin(), shown_.end(), kUnknown);
  valid_ = true;
}

void ScreenPresenter::PresentRow(std::span<const uint8_t> cells, int y, std::string& out) {
  for (int x = 1; x <= kScreenColumns; ++x) {
    const std::size_t index = Index(x, y);
    const int value = CellValue(cells, index);
    if (shown_[index] == value) continue;
    MoveTo({x, y}, cells, out);
    const Look look = LookOf(value);
    out += SgrChange(pen_, look.pen);
    pen_ = look.pen;
    const Glyph& glyph = glyphs_[look.code];
    SetLineDrawing(glyph.line_drawing, out);
    out += glyph.bytes;
    shown_[index] = value;
    // In the terminal's last column the cursor stays or waits to wrap,
    // depending on the terminal: the next move is an absolute one.
    at_ = x == columns_ ? std::nullopt : std::optional<Position>{{x + 1, y}};
  }
}

void ScreenPresenter::MoveTo(Position to, std::span<const uint8_t> cells, std::string& out) {
  std::string move = CursorMove(at_, to);
  if (move.empty()) return;
  if (auto gap = RewriteGap(cells, to); gap && gap->size() < move.size()) move = std::move(*gap);
  out += move;
  at_ = to;
}

// Sending the few unchanged cells between the cursor and `to` again is
// cheaper than a move when they need no change of colours or character set.
std::optional<std::string> ScreenPresenter::RewriteGap(std::span<const uint8_t> cells,
                                                       Position to) const {
  if (!at_ || !pen_ || !line_drawing_ || at_->y != to.y || to.x <= at_->x ||
      to.x - at_->x > kLongestGap) {
    return std::nullopt;
  }
  std::string bytes;
  for (int x = at_->x; x < to.x; ++x) {
    const Look look = LookOf(CellValue(cells, Index(x, to.y)));
    const Glyph& glyph = glyphs_[look.code];
    if (look.pen != *pen_ || glyph.line_drawing != *line_drawing_) return std::nullopt;
    bytes += glyph.bytes;
  }
  return bytes;
}

void ScreenPresenter::SetLineDrawing(bool on, std::string& out) {
  if (line_drawing_ == on) return;
  out += on ? glyphs_.EnterLineDrawing() : glyphs_.LeaveLineDrawing();
  line_drawing_ = on;
}

void ScreenPresenter::PlaceCursor(std::span<const uint8_t> cells, const CursorView& cursor,
                                  std::string& out) {
  const bool on_screen = cursor.at.x >= 1 && cursor.at.x <= kScreenColumns && cursor.at.y >= 1 &&
                         cursor.at.y <= std::min(depth_, rows_);
  if (cursor.shape == CursorShape::kHidden || !on_screen) {
    SetVisible(false, out);
    return;
  }
  MoveTo(cursor.at, cells, out);
  if (shape_ != cursor.shape) {
    out += ShapeCode(cursor_codes_, cursor.shape);
    shape_ = cursor.shape;
  }
  SetVisible(true, out);
}

void ScreenPresenter::SetVisible(bool visible, std::string& out) {
  if (visible_ == visible) return;
  out += visible ? "\x1b[?25h" : "\x1b[?25l";
  visible_ = visible;
}

}  // namespace zv::terminal
