#pragma once
// A text field governed by a picture: each "#", "@", "!" or "*" is one
// position the user types into, every other character is fixed, shown but
// never typed and never part of the value. The value holds only the typed
// characters, in order; the cursor has a column of its own that skips the
// fixed characters.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fields/text_field.h"

namespace zv {

class PictureField : public TextField {
 public:
  static constexpr std::size_t kPictureMax = 80;
  static constexpr std::size_t kCharListMax = 40;

  // A longer picture is cut to its first 80 characters.
  PictureField(uint8_t x, uint8_t y, std::string_view picture);

  // "#" takes "-", digits and the decimal point; "@" letters, space and
  // ",.:;"; "!" anything, a..z upper-cased; "*" anything.
  bool AcceptChar(char& ch) override;
  void MoveEnd() override;
  void MoveHome() override;
  void MoveLeft() override;
  void MoveRight() override;
  void PlaceCursor() override;
  void Paint(DrawState state) override;
  void CursorAfterSet() override;
  void ApplyCursorRule() override;

  int CountInputChars() const;
  // The screen column of the n-th input position, or the column just right
  // of the picture when it has fewer.
  uint8_t ColumnOf(int n) const;

  // When not empty, only these characters are taken (at most 40).
  void SetAllowedChars(std::string_view chars);
  // When not empty, these characters are refused (at most 40).
  void SetRefusedChars(std::string_view chars);

 protected:
  std::string Picture;
  uint8_t CursorColumn;
  std::string AllowedChars;
  std::string RefusedChars;

 private:
  void FollowCursorPos() { CursorColumn = ColumnOf(CursorPos); }
  // The picture character that decides about the next typed character.
  char GoverningChar() const;
  void PaintFocused(Attr attr);
};

}  // namespace zv
