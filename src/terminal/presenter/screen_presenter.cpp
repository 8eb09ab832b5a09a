#include "terminal/presenter/screen_presenter.h"

#include <algorithm>
#include <cstdint>

#include "terminal/presenter/notice_lines.h"

namespace zv::terminal {
namespace {

constexpr int kUnknown = -1;
// Unchanged cells are rewritten instead of skipped only over short gaps.
constexpr int kLongestGap = 4;
// Up to this many changed rows are tried in every order (24 orders).
constexpr std::size_t kMostRowsOrdered = 4;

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
      layout_(depth, columns, rows),
      glyphs_(std::move(glyphs)),
      shown_(std::size_t(depth) * kScreenColumns, kUnknown) {}

void ScreenPresenter::Resize(int columns, int rows) {
  layout_ = ScreenLayout(depth_, columns, rows);
  Invalidate();
}

void ScreenPresenter::Invalidate() {
  valid_ = false;
  surround_.reset();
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
  PresentSurround(cells, out);
  PresentChanged(cells, cursor, out);
  return out;
}

void ScreenPresenter::PresentRows(std::span<const uint8_t> cells, const std::vector<int>& rows,
                                  const CursorView& cursor, std::string& out) {
  for (const int y : rows) PresentRow(cells, y, out);
  if (cursor.at.y >= 1 && cursor.at.y <= depth_) PresentRow(cells, cursor.at.y, out);
  PlaceCursor(cells, cursor, out);
}

// The changed rows other than the cursor's that the layout shows, top down.
std::vector<int> ScreenPresenter::ChangedRows(std::span<const uint8_t> cells,
                                              const CursorView& cursor) const {
  std::vector<int> rows;
  for (int y = 1; y <= depth_; ++y) {
    if (y == cursor.at.y || !layout_.TerminalRow(y)) continue;
    for (int x = 1; x <= kScreenColumns; ++x) {
      if (shown_[Index(x, y)] != CellValue(cells, Index(x, y))) {
        rows.push_back(y);
        break;
      }
    }
  }
  return rows;
}

// The changed rows top down, or, when there are only a few, in the order
// that takes fewest bytes: each order is tried and undone, and the shortest
// is kept with the state it left. A change of both colours costs up to 38
// bytes in direct colour, so it pays to follow a row with one whose pen is
// near.
void ScreenPresenter::PresentChanged(std::span<const uint8_t> cells, const CursorView& cursor,
                                     std::string& out) {
  std::vector<int> rows = ChangedRows(cells, cursor);
  if (rows.size() < 2 || rows.size() > kMostRowsOrdered) {
    PresentRows(cells, rows, cursor, out);
    return;
  }
  std::vector<int> written = rows;
  if (cursor.at.y >= 1 && cursor.at.y <= depth_) written.push_back(cursor.at.y);
  const Saved before = Save(written);
  std::optional<std::string> best;
  Saved after;
  do {
    std::string bytes;
    PresentRows(cells, rows, cursor, bytes);
    if (!best || bytes.size() < best->size()) {
      best = std::move(bytes);
      after = Save(written);
    }
    PutBack(written, before);
  } while (std::next_permutation(rows.begin(), rows.end()));
  PutBack(written, after);
  out += *best;
}

ScreenPresenter::Saved ScreenPresenter::Save(const std::vector<int>& rows) const {
  Saved saved{{}, pen_, at_, visible_, shape_, line_drawing_};
  saved.shown.reserve(rows.size() * kScreenColumns);
  for (const int y : rows) {
    const auto row = shown_.begin() + std::ptrdiff_t(Index(1, y));
    saved.shown.insert(saved.shown.end(), row, row + kScreenColumns);
  }
  return saved;
}

void ScreenPresenter::PutBack(const std::vector<int>& rows, const Saved& saved) {
  auto from = saved.shown.begin();
  for (const int y : rows) {
    std::copy(from, from + kScreenColumns, shown_.begin() + std::ptrdiff_t(Index(1, y)));
    from += kScreenColumns;
  }
  pen_ = saved.pen;
  at_ = saved.at;
  visible_ = saved.visible;
  shape_ = saved.shape;
  line_drawing_ = saved.line_drawing;
}

std::string ScreenPresenter::Notice(const std::vector<std::string_view>& phrases) {
  Invalidate();
  std::string out = glyphs_.LeaveLineDrawing() + "\x1b[0m\x1b[H\x1b[2J\x1b[?25l";
  const int columns = layout_.Columns(), rows = layout_.Rows();
  std::vector<std::string> lines = NoticeLines(phrases, std::size_t(std::max(columns, 1)));
  lines.resize(std::min(lines.size(), std::size_t(std::max(rows, 1))));
  const int top = (rows - int(lines.size())) / 2 + 1;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int x = (columns - int(lines[i].size())) / 2 + 1;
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

// The terminal is cleared to its default colours, so every cell is sent,
// the surround too.
void ScreenPresenter::Repaint(std::string& out) {
  if (visible_.value_or(true)) out += "\x1b[?25l";
  visible_ = false;
  out += "\x1b[0m\x1b[H\x1b[2J";
  pen_ = Pen{};
  at_ = Position{1, 1};
  std::fill(shown_.begin(), shown_.end(), kUnknown);
  valid_ = true;
}

// The surround follows the backdrop's colour; sent again only when that
// changes.
void ScreenPresenter::PresentSurround(std::span<const uint8_t> cells, std::string& out) {
  const auto attr = static_cast<uint8_t>(CellValue(cells, Index(1, depth_)) >> 8);
  if (surround_ == attr) return;
  surround_ = attr;
  const Pen pen = LookOf(' ' | attr << 8).pen;
  const int left = layout_.Left(), right = left + kScreenColumns + 1;
  std::vector<bool> picture_rows(std::size_t(layout_.Rows()) + 1, false);
  for (int y = 1; y <= depth_; ++y) {
    if (const auto row = layout_.TerminalRow(y)) picture_rows[std::size_t(*row)] = true;
  }
  for (int row = 1; row <= layout_.Rows(); ++row) {
    const bool picture = picture_rows[std::size_t(row)];
    if (picture && left == 0 && right > layout_.Columns()) continue;
    out += SgrChange(pen_, pen);
    pen_ = pen;
    if (!picture) {
      Blanks({1, row}, layout_.Columns(), out);
      continue;
    }
    Blanks({1, row}, left, out);
    Blanks({right, row}, layout_.Columns() - right + 1, out);
  }
}

void ScreenPresenter::Blanks(Position from, int count, std::string& out) {
  if (count <= 0) return;
  SetLineDrawing(false, out);
  out += CursorMove(at_, from);
  out.append(std::size_t(count), ' ');
  const int end = from.x + count;
  at_ = end > layout_.Columns() ? std::nullopt : std::optional<Position>{{end, from.y}};
}

void ScreenPresenter::PresentRow(std::span<const uint8_t> cells, int y, std::string& out) {
  const auto row = layout_.TerminalRow(y);
  if (!row) return;
  const int left = layout_.Left();
  for (int x = 1; x <= kScreenColumns; ++x) {
    const std::size_t index = Index(x, y);
    const int value = CellValue(cells, index);
    if (shown_[index] == value) continue;
    MoveTo({x + left, *row}, cells, y, out);
    const Look look = LookOf(value);
    out += SgrChange(pen_, look.pen);
    pen_ = look.pen;
    const Glyph& glyph = glyphs_[look.code];
    SetLineDrawing(glyph.line_drawing, out);
    out += glyph.bytes;
    shown_[index] = value;
    // In the terminal's last column the cursor stays or waits to wrap,
    // depending on the terminal: the next move is an absolute one.
    const int next = x + left + 1;
    at_ = next > layout_.Columns() ? std::nullopt : std::optional<Position>{{next, *row}};
  }
}

// `to` is on the terminal, on the row that shows picture row `y`.
void ScreenPresenter::MoveTo(Position to, std::span<const uint8_t> cells, int y, std::string& out) {
  std::string move = CursorMove(at_, to);
  if (move.empty()) return;
  if (auto gap = RewriteGap(cells, y, to); gap && gap->size() < move.size()) move = std::move(*gap);
  out += move;
  at_ = to;
}

// Sending the few unchanged cells between the cursor and `to` again is
// cheaper than a move when they need no change of colours or character set.
std::optional<std::string> ScreenPresenter::RewriteGap(std::span<const uint8_t> cells, int y,
                                                       Position to) const {
  if (!at_ || !pen_ || !line_drawing_ || at_->y != to.y || to.x <= at_->x ||
      to.x - at_->x > kLongestGap || at_->x <= layout_.Left()) {
    return std::nullopt;
  }
  std::string bytes;
  for (int x = at_->x; x < to.x; ++x) {
    const Look look = LookOf(CellValue(cells, Index(x - layout_.Left(), y)));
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
  const bool in_picture = cursor.at.x >= 1 && cursor.at.x <= kScreenColumns && cursor.at.y >= 1 &&
                          cursor.at.y <= depth_;
  const auto row = in_picture ? layout_.TerminalRow(cursor.at.y) : std::nullopt;
  if (cursor.shape == CursorShape::kHidden || !row) {
    SetVisible(false, out);
    return;
  }
  MoveTo({cursor.at.x + layout_.Left(), *row}, cells, cursor.at.y, out);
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
