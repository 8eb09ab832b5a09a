// ScreenWriter operations over rectangles: attributes, fills, clearing and
// framed boxes with their titles.
#include <algorithm>
#include <string>

#include "input/mouse_input.h"
#include "screen/screen_writer.h"

namespace zv {

namespace {

constexpr uint8_t kTitleBlockStyle = 6;
constexpr uint8_t kFirstSingleCharStyle = 7;
constexpr char kUpperHalfBlock = '\xDF';
constexpr char kUnderline = '_';

// Frame characters by position: 1 top-left, 2 top edge and divider line,
// 3 top-right, 4 left edge, 5 divider's right end, 6 bottom-right,
// 7 bottom-left, 8 divider's left end, 9 right edge, 10 bottom edge.
constexpr char kFrames[6][11] = {
    "          ",
    "\xDA\xC4\xBF\xB3\xB4\xD9\xC0\xC3\xB3\xC4",
    "\xC9\xCD\xBB\xBA\xB9\xBC\xC8\xCC\xBA\xCD",
    "\xD6\xC4\xB7\xBA\xB6\xBD\xD3\xC7\xBA\xC4",
    "\xD5\xCD\xB8\xB3\xB5\xBE\xD4\xC6\xB3\xCD",
    "\xDA\xC4\xB7\xB3\xB5\xBC\xD4\xC6\xBA\xCD",
};

// '<' sets the title left, '>' right and '+' in the centre.
bool IsHorizontalCode(char ch) {
  return ch == '<' || ch == '+' || ch == '>';
}
// '^' is the top edge, '|' a bar under it closed by a divider, '_' the bottom edge.
bool IsVerticalCode(char ch) {
  return ch == '^' || ch == '|' || ch == '_';
}

std::string One(char ch) {
  return std::string(1, ch);
}

}  // namespace

// A visible mouse pointer is hidden during the painting and shown again afterwards; one already
// hidden stays so.
void ScreenWriter::PaintArea(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, Attr attr) {
  RequireBuffer();
  const bool hidden = Mouse != nullptr && Mouse->Visible();
  if (hidden) Mouse->Hide();
  const auto count = static_cast<uint16_t>(std::max(x2 - x1 + 1, 0));
  // An int row can pass a y2 of 255 and end the loop, where a uint8_t would wrap to 0.
  for (int row = y1; row <= y2; ++row) engine_->PutAttr(x1, ClampToByte(row), attr, count);
  if (hidden) Mouse->Show();
}

void ScreenWriter::FillArea(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, Attr attr, char ch) {
  PaintArea(x1, y1, x2, y2, attr);
  const std::string run = CharString(x2 - x1 + 1, ch);
  for (int row = y1; row <= y2; ++row) WriteChars(x1, ClampToByte(row), run);
}

void ScreenWriter::Clear(Attr attr, char ch) {
  FillArea(1, 1, Width(), Depth(), attr, ch);
}

// Style 6 is a title block, which ignores the margins and always fills. Styles 0 to 5 pick a row
// of kFrames; from 7 up the style number itself is the character for every part of the frame, so
// 42 draws it in '*'.
void ScreenWriter::DrawBox(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, uint8_t left_margin,
                           uint8_t right_margin, Attr frame_attr, Attr title_attr, Attr fill_attr,
                           uint8_t style, bool filled, std::string_view title) {
  if (style == kTitleBlockStyle) {
    DrawTitleBlock(x1, y1, x2, y2, frame_attr, title_attr, fill_attr, title);
    return;
  }
  char frame[11];
  if (style >= kFirstSingleCharStyle) {
    std::fill_n(frame, 10, static_cast<char>(style));
  } else {
    std::copy_n(kFrames[style], 10, frame);
  }
  const int inner = x2 - x1 - 1;
  // The positions listed at kFrames count from 1 and frame from 0, so frame[8] is position 9, the
  // right edge.
  WriteAt(x1, y1, frame_attr, One(frame[0]));
  WriteAt(ClampToByte(x1 + 1), y1, frame_attr, CharString(inner, frame[1]));
  WriteAt(x2, y1, frame_attr, One(frame[2]));
  for (int row = y1 + 1; row <= y2 - 1; ++row) {
    WriteAt(x1, ClampToByte(row), frame_attr, One(frame[3]));
    WriteAt(x2, ClampToByte(row), frame_attr, One(frame[8]));
  }
  if (filled)
    FillArea(ClampToByte(x1 + 1), ClampToByte(y1 + 1), ClampToByte(x2 - 1), ClampToByte(y2 - 1),
             fill_attr, ' ');
  WriteAt(x1, y2, frame_attr, One(frame[6]));
  WriteAt(ClampToByte(x1 + 1), y2, frame_attr, CharString(inner, frame[9]));
  WriteAt(x2, y2, frame_attr, One(frame[5]));
  if (!title.empty()) {
    // Comes last, as the title overwrites part of the finished frame.
    DrawBoxTitle(ShortText(title), x1, y1, x2, y2, left_margin, right_margin, frame_attr,
                 title_attr, frame);
  }
}

// Style 6: a block with a half-block line on top, a line of underscores on
// its third row and the title centred between them.
void ScreenWriter::DrawTitleBlock(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, Attr frame_attr,
                                  Attr title_attr, Attr fill_attr, std::string_view title) {
  const int width = x2 - x1 + 1;
  // Fills first, since the fill would blank the two lines and the title.
  FillArea(x1, y1, x2, y2, fill_attr, ' ');
  WriteAt(x1, y1, frame_attr, CharString(width, kUpperHalfBlock));
  WriteAt(x1, ClampToByte(y1 + 2), frame_attr, CharString(width, kUnderline));
  WriteCenterBetween(x1, x2, ClampToByte(y1 + 1), title_attr, title);
}

// Takes the codes off its own copy of the title, cuts the rest to the room there is and writes it.
// With no text after the codes, or no room, nothing is drawn, not even the divider.
void ScreenWriter::DrawBoxTitle(std::string title, uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2,
                                uint8_t left_margin, uint8_t right_margin, Attr frame_attr,
                                Attr title_attr, const char* frame) {
  // Up to two codes lead the title; the horizontal one is taken first.
  if (title.size() >= 2 && IsHorizontalCode(title[1]) && IsVerticalCode(title[0])) {
    // So "^<Name" and "<^Name" mean the same.
    std::swap(title[0], title[1]);
  }
  const int h = title[0] == '<' ? 0 : title[0] == '>' ? 2 : 1;
  if (IsHorizontalCode(title[0])) title.erase(0, 1);
  if (title.empty()) return;
  // A bar needs a row between the edges; with y2 - y1 of 1 the title falls back to the top edge,
  // and its '|' is still removed.
  const int v = title[0] == '|' && y2 - y1 > 1 ? 1 : title[0] == '_' ? 2 : 0;
  if (IsVerticalCode(title[0])) title.erase(0, 1);
  if (title.empty()) return;

  // For x1 1, x2 20 and margins of 2 each, the top edge has room for 20 - 1 - 3 - 4 = 12
  // characters, the bar for 18.
  int room = v == 1 ? x2 - x1 - 1 : x2 - x1 - 3;
  if (v == 0) room -= left_margin + right_margin;
  // Also keeps a negative room from becoming a huge size_t below.
  if (room <= 0) return;
  title.resize(std::min(title.size(), std::size_t(room)));

  // The bar and the bottom edge span the whole box; the top edge keeps the
  // margins and the corners free.
  int left = x1 + 1, right = x2 - 1;
  int row = y1;
  if (v == 0) {
    left += left_margin;
    right -= right_margin;
  } else if (v == 1) {
    row = y1 + 1;
    std::string divider = One(frame[7]);
    divider += CharString(x2 - x1 - 1, frame[1]);
    divider += frame[4];
    WriteAt(x1, ClampToByte(y1 + 2), frame_attr, divider);
  } else {
    row = y2;
  }
  if (h == 0) {
    WriteAt(ClampToByte(left), ClampToByte(row), title_attr, title);
  } else if (h == 2) {
    WriteRight(ClampToByte(right), ClampToByte(row), title_attr, title);
  } else if (v == 0) {
    // Unequal margins shift the centre: in columns 1 to 20 with margins 0 and 6 the title is
    // centred between 2 and 13.
    WriteCenterBetween(ClampToByte(left), ClampToByte(right), ClampToByte(row), title_attr, title);
  } else {
    WriteCenterBetween(x1, x2, ClampToByte(row), title_attr, title);
  }
}

}  // namespace zv
