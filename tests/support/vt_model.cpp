// The model's byte stream: control bytes, ESC sequences, strings that are
// skipped, and printing with autowrap and the line-drawing set.
#include "support/vt_model.h"

#include <algorithm>
#include <utility>

namespace zv::test {
namespace {

constexpr unsigned char kEsc = 0x1B;
constexpr int kTabWidth = 8;

// The DEC special graphics set over 0x60..0x7E, as Unicode.
constexpr char32_t kLineDrawing[] = {
    U'◆', U'▒', U'␉', U'␌', U'␍', U'␊', U'°', U'±', U'␤', U'␋', U'┘', U'┐', U'┌', U'└', U'┼', U'⎺',
    U'⎻', U'─', U'⎼', U'⎽', U'├', U'┤', U'┴', U'┬', U'│', U'≤', U'≥', U'π', U'≠', U'£', U'·'};

}  // namespace

VtModel::VtModel(int columns, int rows)
    : columns_(columns), rows_(rows), cells_(std::size_t(columns * rows)), bottom_(rows) {}

void VtModel::Feed(std::string_view bytes) {
  pending_ += bytes;
  std::string_view rest = pending_;
  while (!rest.empty()) {
    const std::size_t took = Step(rest);
    if (took == 0) break;
    rest.remove_prefix(took);
  }
  pending_.erase(0, pending_.size() - rest.size());
}

std::string VtModel::TakeReplies() {
  return std::exchange(replies_, {});
}

std::size_t VtModel::Step(std::string_view bytes) {
  const auto byte = static_cast<unsigned char>(bytes[0]);
  if (byte == kEsc) return Escape(bytes);
  if (byte < 0x20 || byte == 0x7F) {
    Control(byte);
    return 1;
  }
  return Utf8(bytes);
}

// ESC has been read.
std::size_t VtModel::Escape(std::string_view bytes) {
  if (bytes.size() < 2) return 0;
  switch (bytes[1]) {
    case '[':
      return Csi(bytes);
    case ']':
    case 'P':
    case '_':
    case '^':
      return SkipString(bytes);
    case '(':
    case ')':
    case '*':
    case '+':
      if (bytes.size() < 3) return 0;
      if (bytes[1] == '(') line_drawing_ = bytes[2] == '0';
      return 3;
    case '7':
      SaveCursor();
      return 2;
    case '8':
      RestoreCursor();
      return 2;
    case 'M':
      ReverseIndex();
      return 2;
    case 'D':
      LineFeed();
      return 2;
    case 'E':
      LineFeed();
      MoveTo(1, y_);
      return 2;
    case '=':  // keypad modes change only what keys send
    case '>':
    case '\\':
      return 2;
    default:
      unknown_.push_back(std::string(bytes.substr(0, 2)));
      return 2;
  }
}

// ESC [ has been read: parameters, intermediates, then the final byte.
std::size_t VtModel::Csi(std::string_view bytes) {
  std::size_t end = 2;
  while (end < bytes.size() && (bytes[end] < 0x40 || bytes[end] > 0x7E)) ++end;
  if (end == bytes.size()) return 0;
  std::size_t middle = 2;
  while (middle < end && (bytes[middle] < 0x20 || bytes[middle] > 0x2F)) ++middle;
  const std::string whole(bytes.substr(0, end + 1));
  Execute(bytes.substr(2, middle - 2), bytes.substr(middle, end - middle), bytes[end], whole);
  return end + 1;
}

// An OSC, DCS, APC or PM string up to BEL or ESC \; nothing shows.
std::size_t VtModel::SkipString(std::string_view bytes) {
  for (std::size_t i = 2; i < bytes.size(); ++i) {
    if (bytes[i] == '\a') return i + 1;
    if (bytes[i] == '\x1b' && i + 1 < bytes.size() && bytes[i + 1] == '\\') return i + 2;
  }
  return 0;
}

std::size_t VtModel::Utf8(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead >= 0x80 && !decodes_utf8_) {
    Print(char32_t(lead));
    return 1;
  }
  if (lead < 0x80) {
    const bool drawn = line_drawing_ && lead >= 0x60 && lead <= 0x7E;
    Print(drawn ? kLineDrawing[lead - 0x60] : char32_t(lead));
    return 1;
  }
  const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (bytes.size() < length) return 0;
  char32_t c = lead & (0xFF >> (length + 1));
  for (std::size_t i = 1; i < length; ++i) c = (c << 6) | (bytes[i] & 0x3F);
  Print(c);
  return length;
}

void VtModel::Control(unsigned char byte) {
  switch (byte) {
    case '\r':
      MoveTo(1, y_);
      return;
    case '\b':
      MoveTo(x_ - 1, y_);
      return;
    case '\t':
      MoveTo(std::min(((x_ - 1) / kTabWidth + 1) * kTabWidth + 1, columns_), y_);
      return;
    case '\n':
    case '\v':
    case '\f':
      LineFeed();
      return;
    case '\a':
      return;
    case 0x0E:  // shift out and in: only G0 is ever used
    case 0x0F:
      return;
    default:
      unknown_.push_back(std::string(1, char(byte)));
  }
}

// With autowrap on, a glyph in the last column leaves the cursor there until
// the next glyph wraps; with it off, the next glyph overwrites that cell.
void VtModel::Print(char32_t glyph) {
  if (wrap_pending_) {
    wrap_pending_ = false;
    LineFeed();
    x_ = 1;
  }
  if (insert_mode_) ShiftRow(x_, 1);
  cells_[Index(x_, y_)] = {glyph, pen_};
  last_glyph_ = glyph;
  if (x_ < columns_) {
    ++x_;
  } else {
    wrap_pending_ = autowrap_;
  }
}

void VtModel::LineFeed() {
  wrap_pending_ = false;
  if (y_ == bottom_) {
    ScrollUp(top_, bottom_, 1);
  } else if (y_ < rows_) {
    ++y_;
  }
}

void VtModel::ReverseIndex() {
  wrap_pending_ = false;
  if (y_ == top_) {
    ScrollDown(top_, bottom_, 1);
  } else if (y_ > 1) {
    --y_;
  }
}

void VtModel::MoveTo(int x, int y) {
  wrap_pending_ = false;
  x_ = std::clamp(x, 1, columns_);
  y_ = std::clamp(y, 1, rows_);
}

void VtModel::SaveCursor() {
  saved_ = {x_, y_, pen_, line_drawing_};
}

void VtModel::RestoreCursor() {
  MoveTo(saved_.x, saved_.y);
  pen_ = saved_.pen;
  line_drawing_ = saved_.line_drawing;
}

}  // namespace zv::test
