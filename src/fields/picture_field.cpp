#include "fields/picture_field.h"

#include <algorithm>

#include "form/form_colors.h"
#include "input/char_classes.h"
#include "screen/screen_writer.h"
#include "util/case_rules.h"
#include "util/merge_picture.h"
#include "util/number_format.h"

namespace zv {

namespace {

std::string_view PictureCut(std::string_view picture) {
  return picture.substr(0, PictureField::kPictureMax);
}

bool TakenByDigitPosition(char ch) {
  return ch == '-' || (ch >= '0' && ch <= '9') || ch == NumberLook->DecimalChar;
}

bool TakenByLetterPosition(char ch) {
  const auto code = static_cast<uint8_t>(ch);
  return Chars->IsLetter(code) || Chars->IsPunctuation(code);
}

bool Holds(const std::string& list, char ch) {
  return list.find(ch) != std::string::npos;
}

}  // namespace

PictureField::PictureField(uint8_t x, uint8_t y, std::string_view picture)
    : TextField(x, y, static_cast<uint8_t>(PictureCut(picture).size())),
      Picture(PictureCut(picture)) {
  FieldWidth = MaxLength = static_cast<uint8_t>(CountInputChars());
  FollowCursorPos();
}

int PictureField::CountInputChars() const {
  return static_cast<int>(std::count_if(Picture.begin(), Picture.end(), IsInputChar));
}

uint8_t PictureField::ColumnOf(int n) const {
  int count = 0;
  for (std::size_t p = 0; p < Picture.size(); ++p) {
    if (IsInputChar(Picture[p]) && ++count == n) return static_cast<uint8_t>(X1 + p);
  }
  return static_cast<uint8_t>(X1 + Picture.size());
}

void PictureField::SetAllowedChars(std::string_view chars) {
  AllowedChars = chars.substr(0, kCharListMax);
}

void PictureField::SetRefusedChars(std::string_view chars) {
  RefusedChars = chars.substr(0, kCharListMax);
}

// The cursor column always follows CursorPos: the column of its input
// position, or just right of the picture for a position past the last one,
// which a value longer than the picture has.
void PictureField::MoveEnd() {
  StringField::MoveEnd();
  FollowCursorPos();
}

void PictureField::MoveHome() {
  CursorPos = 1;
  FollowCursorPos();
}

void PictureField::MoveLeft() {
  StringField::MoveLeft();
  FollowCursorPos();
}

// Unlike a plain field, the cursor may go on to the end of a value that is
// longer than the picture.
void PictureField::MoveRight() {
  if (CursorPos <= Length()) ++CursorPos;
  FollowCursorPos();
}

void PictureField::PlaceCursor() {
  Screen->GotoXY(CursorColumn, static_cast<uint16_t>(Y1));
}

void PictureField::CursorAfterSet() {
  StringField::CursorAfterSet();
  FollowCursorPos();
}

void PictureField::ApplyCursorRule() {
  StringField::ApplyCursorRule();
  FollowCursorPos();
}

char PictureField::GoverningChar() const {
  // A text about to be cleared is typed into the first input position.
  const int column = ClearPending() ? ColumnOf(1) : CursorColumn;
  const int p = column - X1;
  return p >= 0 && p < static_cast<int>(Picture.size()) ? Picture[static_cast<std::size_t>(p)]
                                                        : '\0';
}

bool PictureField::AcceptChar(char& ch) {
  if (!AllowedChars.empty() && !Holds(AllowedChars, ch)) return false;
  if (!RefusedChars.empty() && Holds(RefusedChars, ch)) return false;
  switch (GoverningChar()) {
    case '#':
      return TakenByDigitPosition(ch);
    case '@':
      return TakenByLetterPosition(ch);
    case '!':
      ch = static_cast<char>(PlainUpCase(static_cast<uint8_t>(ch)));
      return true;
    case '*':
      return true;
    default:
      return false;
  }
}

void PictureField::Paint(DrawState state) {
  const TextLook look = StateLook(state);
  if (state == kFocusedLook) {
    PaintFocused(look.attr);
    return;
  }
  // The characters from before the conversion are written: a changed case
  // shows at the next paint.
  Text = CaseConvert(CaseRule, Text);
  Screen->WriteAt(static_cast<uint8_t>(X1), static_cast<uint8_t>(Y1), look.attr,
                  MergePicture(look.shown, Picture, PadChar));
}

// Input positions in `attr`, unmasked, fixed characters in their own colour.
void PictureField::PaintFocused(Attr attr) {
  const Attr fixed = FormLook->GetColor(3);
  const auto y = static_cast<uint8_t>(Y1);
  std::size_t i = 0;
  for (std::size_t j = 0; j < Picture.size(); ++j) {
    const auto x = static_cast<uint8_t>(X1 + j);
    if (IsInputChar(Picture[j])) {
      Screen->WriteAt(x, y, attr, std::string(1, i < Text.size() ? Text[i] : PadChar));
      ++i;
    } else {
      Screen->WriteAt(x, y, fixed, std::string(1, Picture[j]));
    }
  }
}

}  // namespace zv
