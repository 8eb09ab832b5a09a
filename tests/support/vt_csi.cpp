// The model's control sequences: cursor moves, modes, queries, erases,
// insertions and deletions, scrolling and SGR. Erased cells take the
// current background, as on xterm (back colour erase).
#include <algorithm>
#include <cstdlib>

#include "support/vt_model.h"

namespace zv::test {
namespace {

// The list is never empty, so callers may read n[0] unchecked: no parameters give {0}, "5;" gives
// {5, 0} and "38:5:196" gives {38, 5, 196}.
std::vector<int> Numbers(std::string_view params) {
  std::vector<int> numbers{0};
  for (char c : params) {
    if (c == ';' || c == ':') {
      numbers.push_back(0);
    } else if (c >= '0' && c <= '9') {
      numbers.back() = numbers.back() * 10 + (c - '0');
    }
  }
  return numbers;
}

// A count left out parses as 0, and both mean one: CSI A and CSI 0 A each move up one row.
int OrOne(int n) {
  return n == 0 ? 1 : n;
}

// Private modes that change nothing the screen shows: cursor blinking,
// mouse reporting, focus events, bracketed paste, meta keys.
bool ShowsNothing(int mode) {
  constexpr int kModes[] = {12, 1000, 1002, 1003, 1004, 1005, 1006, 1015, 1034, 1036, 2004};
  return std::find(std::begin(kModes), std::end(kModes), mode) != std::end(kModes);
}

}  // namespace

// The special forms are tested before the general ones, because a marker or an intermediate byte
// changes what a final byte means: CSI ? 6 c sets the cursor shape, while CSI c is a query. What
// no branch takes is kept whole in unknown_.
void VtModel::Execute(std::string_view params, std::string_view middle, char final_byte,
                      const std::string& whole) {
  const char lead = params.empty() ? '\0' : params[0];
  const bool is_private = lead == '?' || lead == '>' || lead == '=' || lead == '<';
  const std::vector<int> n = Numbers(is_private ? params.substr(1) : params);
  if (middle == " " && final_byte == 'q') {
    shape_code_ = whole;
    return;
  }
  if (lead == '?' && final_byte == 'c') {  // the Linux console's cursor shape
    shape_code_ = whole;
    return;
  }
  if (middle == "!" && final_byte == 'p') {  // soft reset
    pen_ = Pen{};
    insert_mode_ = false;
    top_ = 1, bottom_ = rows_;
    return;
  }
  if (lead == '?' && (final_byte == 'h' || final_byte == 'l')) {
    bool known = true;
    // PrivateMode stands left of && so that it runs for each mode even after an unknown one: CSI ?
    // 9999;25 h still shows the cursor, and the sequence is recorded once.
    for (int mode : n) known = PrivateMode(mode, final_byte == 'h') && known;
    if (!known) unknown_.push_back(whole);
    return;
  }
  if (final_byte == 'u' && (lead == '?' || lead == '>' || lead == '<')) {
    KeyboardProtocol(lead, n);
    return;
  }
  // Query gets the raw parameters, marker included, since CSI c and CSI > c have different
  // answers.
  if (Query(params, final_byte)) return;
  if (!is_private && middle.empty() && (Move(n, final_byte) || Edit(n, final_byte))) return;
  unknown_.push_back(whole);
}

bool VtModel::PrivateMode(int mode, bool on) {
  switch (mode) {
    case 25:
      visible_ = on;
      return true;
    case 7:
      autowrap_ = on;
      // Turning autowrap off cancels a wrap that is due; turning it on does not bring one about.
      wrap_pending_ = wrap_pending_ && on;
      return true;
    case 1:
      application_keys_ = on;
      return true;
    case 47:
    case 1047:
    case 1049:
      // Either screen starts blank here: what the other one held is not kept.
      if (on && mode == 1049) SaveCursor();
      // The erase comes before the restore, so on leaving mode 1049 the blanks take the background
      // of the pen in use, not of the saved one.
      EraseInDisplay(2);
      if (!on && mode == 1049) RestoreCursor();
      return true;
    default:
      return ShowsNothing(mode);
  }
}

// A pop with nothing pushed is ignored, and KeyboardFlags reports 0 for an empty stack. When the
// protocol is not spoken, the sequence leaves no trace, not even in unknown_.
void VtModel::KeyboardProtocol(char lead, const std::vector<int>& n) {
  if (!speaks_keyboard_protocol_) return;
  if (lead == '?') {
    replies_ += "\x1b[?" + std::to_string(KeyboardFlags()) + "u";
  } else if (lead == '>') {
    keyboard_flags_.push_back(n[0]);
  } else if (!keyboard_flags_.empty()) {
    keyboard_flags_.pop_back();
  }
}

bool VtModel::Query(std::string_view params, char final_byte) {
  if (final_byte == 'n' && params == "6") {
    // The row goes first: column 40 on row 12 answers ESC [ 12;40 R. Replies pile up until
    // TakeReplies.
    replies_ += "\x1b[" + std::to_string(y_) + ";" + std::to_string(x_) + "R";
  } else if (final_byte == 'n' && params == "5") {
    replies_ += "\x1b[0n";
  } else if (final_byte == 'c' && (params.empty() || params == "0")) {
    replies_ += "\x1b[?62;22c";
  } else if (final_byte == 'c' && (params == ">" || params == ">0")) {
    replies_ += "\x1b[>41;380;0c";
  } else {
    return final_byte == 't';  // window operations: nothing to show
  }
  return true;
}

bool VtModel::Move(const std::vector<int>& n, char final_byte) {
  const int count = OrOne(n[0]);
  switch (final_byte) {
    case 'H':
    case 'f':
      // The row comes first in the sequence and the column second, the reverse of MoveTo: CSI 5;10
      // H goes to column 10, row 5.
      MoveTo(OrOne(n.size() > 1 ? n[1] : 0), count);
      return true;
    case 'G':
    case '`':
      MoveTo(count, y_);
      return true;
    case 'd':
      MoveTo(x_, count);
      return true;
    case 'C':
    case 'a':
      MoveTo(x_ + count, y_);
      return true;
    case 'D':
      MoveTo(x_ - count, y_);
      return true;
    case 'A':
      // The top margin stops the cursor only if it starts at or below it. With top_ at 5, ten up
      // from row 8 ends on row 5, but from row 3 on row 1.
      MoveTo(x_, std::max(y_ - count, y_ >= top_ ? top_ : 1));
      return true;
    case 'B':
    case 'e':
      MoveTo(x_, std::min(y_ + count, y_ <= bottom_ ? bottom_ : rows_));
      return true;
    case 'E':
      MoveTo(1, std::min(y_ + count, bottom_));
      return true;
    case 'F':
      MoveTo(1, std::max(y_ - count, top_));
      return true;
    case 'I':
      for (int i = 0; i < count; ++i) Control('\t');
      return true;
    case 's':
      SaveCursor();
      return true;
    case 'u':
      RestoreCursor();
      return true;
    default:
      return false;
  }
}

bool VtModel::Edit(const std::vector<int>& n, char final_byte) {
  const int count = OrOne(n[0]);
  switch (final_byte) {
    case 'J':
      EraseInDisplay(n[0]);
      return true;
    case 'K':
      EraseInLine(n[0]);
      return true;
    case 'X':
      // Erases in place, without closing the gap, and stops at the edge: ten cells from column 75
      // of 80 blank 75 to 80.
      Blank(x_, y_, std::min(x_ + count - 1, columns_), y_);
      return true;
    case '@':
      ShiftRow(x_, count);
      return true;
    case 'P':
      ShiftRow(x_, -count);
      return true;
    case 'L':
      // Only the rows from the cursor to the bottom margin move; outside the scroll region the
      // sequence does nothing.
      if (y_ >= top_ && y_ <= bottom_) ScrollDown(y_, bottom_, count);
      return true;
    case 'M':
      if (y_ >= top_ && y_ <= bottom_) ScrollUp(y_, bottom_, count);
      return true;
    case 'S':
      ScrollUp(top_, bottom_, count);
      return true;
    case 'T':
      ScrollDown(top_, bottom_, count);
      return true;
    case 'b':
      // Going through Print makes the repeats obey autowrap, insert mode and the current pen.
      for (int i = 0; i < count; ++i) Print(last_glyph_);
      return true;
    case 'r':
      // The top is settled first because it is the lower bound for the bottom, which keeps top_ <=
      // bottom_ <= rows_ for the scrolls.
      top_ = std::clamp(OrOne(n[0]), 1, rows_);
      bottom_ = std::clamp(n.size() > 1 && n[1] != 0 ? n[1] : rows_, top_, rows_);
      MoveTo(1, 1);
      return true;
    case 'h':
    case 'l':
      // Mode 4 is insert mode; another number returns false, so Execute records the sequence as
      // unknown.
      if (n[0] != 4) return false;
      insert_mode_ = final_byte == 'h';
      return true;
    case 'g':  // tab stops stay every eight columns
      return true;
    case 'm':
      Sgr(n);
      return true;
    default:
      return false;
  }
}

// Codes act from left to right on the same pen: 0;1;31 clears it, then sets bold, then red. A bare
// CSI m arrives as {0} and resets.
void VtModel::Sgr(const std::vector<int>& codes) {
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const int code = codes[i];
    if (code == 0) {
      pen_ = Pen{};
    } else if (code == 1 || code == 22) {
      pen_.bold = code == 1;
    } else if (code == 4 || code == 24) {
      pen_.underline = code == 4;
    } else if (code == 5 || code == 25) {
      pen_.blink = code == 5;
    } else if (code == 7 || code == 27) {
      pen_.reverse = code == 7;
    } else if (code >= 30 && code <= 37) {
      pen_.foreground = code - 30;
    } else if (code >= 90 && code <= 97) {
      // The bright colours follow the eight plain ones: 90 gives 8 and 97 gives 15.
      pen_.foreground = code - 90 + 8;
    } else if (code == 39) {
      pen_.foreground = -1;
    } else if (code >= 40 && code <= 47) {
      pen_.background = code - 40;
    } else if (code >= 100 && code <= 107) {
      pen_.background = code - 100 + 8;
    } else if (code == 49) {
      pen_.background = -1;
    } else if ((code == 38 || code == 48) && i + 2 < codes.size() && codes[i + 1] == 5) {
      (code == 38 ? pen_.foreground : pen_.background) = codes[i + 2];
      // Steps over the operands, or the 5 and 1 of 38;5;1 would be taken for blink and bold.
      i += 2;
    } else if ((code == 38 || code == 48) && i + 4 < codes.size() && codes[i + 1] == 2) {
      (code == 38 ? pen_.foreground : pen_.background) =
          terminal::kRgbColour | codes[i + 2] << 16 | codes[i + 3] << 8 | codes[i + 4];
      i += 4;
    } else {
      unknown_.push_back("SGR " + std::to_string(code));
    }
  }
}

// An erased cell keeps only the pen's background; bold, underline, reverse and foreground go back
// to their defaults.
VtCell VtModel::Blank() const {
  Pen blank;
  blank.background = pen_.background;
  return {U' ', blank};
}

void VtModel::Blank(int x1, int y1, int x2, int y2) {
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) cells_[Index(x, y)] = Blank();
  }
}

// 0 erases from the cursor on, 1 up to and including it, 2 everything; other values do nothing.
// The cursor stays put.
void VtModel::EraseInDisplay(int how) {
  if (how == 0) {
    EraseInLine(0);
    if (y_ < rows_) Blank(1, y_ + 1, columns_, rows_);
  } else if (how == 1) {
    if (y_ > 1) Blank(1, 1, columns_, y_ - 1);
    EraseInLine(1);
  } else if (how == 2) {
    Blank(1, 1, columns_, rows_);
  }
}

void VtModel::EraseInLine(int how) {
  if (how == 0) Blank(x_, y_, columns_, y_);
  if (how == 1) Blank(1, y_, x_, y_);
  if (how == 2) Blank(1, y_, columns_, y_);
}

void VtModel::ScrollUp(int top, int bottom, int lines) {
  // The cap keeps the rotation inside the region: 20 lines in rows 5 to 10 become 6, which blanks
  // them all.
  lines = std::min(lines, bottom - top + 1);
  const auto first = cells_.begin() + std::ptrdiff_t(Index(1, top));
  const auto end = cells_.begin() + std::ptrdiff_t(Index(1, bottom + 1));
  // The rows scrolled out at the top come round to the bottom, where Blank then wipes them.
  std::rotate(first, first + std::ptrdiff_t(lines * columns_), end);
  Blank(1, bottom - lines + 1, columns_, bottom);
}

void VtModel::ScrollDown(int top, int bottom, int lines) {
  lines = std::min(lines, bottom - top + 1);
  const auto first = cells_.begin() + std::ptrdiff_t(Index(1, top));
  const auto end = cells_.begin() + std::ptrdiff_t(Index(1, bottom + 1));
  // The mirror case: the region's last rows come round to its top and are wiped there.
  std::rotate(first, end - std::ptrdiff_t(lines * columns_), end);
  Blank(1, top, columns_, top + lines - 1);
}

// Moves the cells from `from_x` on by `count` columns (left when negative),
// blanking what is opened; cells pushed past the edge are lost.
void VtModel::ShiftRow(int from_x, int count) {
  const auto row = cells_.begin() + std::ptrdiff_t(Index(1, y_));
  const auto first = row + (from_x - 1);
  const auto end = row + columns_;
  const int span = columns_ - from_x + 1;
  // No more cells can move than lie from from_x to the edge: at column 78 of 80 a count of 10
  // becomes 3.
  const int shift = std::min(std::abs(count), span);
  if (count > 0) {
    std::rotate(first, end - shift, end);
    std::fill(first, first + shift, Blank());
  } else {
    std::rotate(first, first + shift, end);
    // Deleted cells have been rotated to the end of the row, where the blanks replace them.
    std::fill(end - shift, end, Blank());
  }
}

}  // namespace zv::test
