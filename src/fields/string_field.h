#pragma once
// The core of every one-line text field: the text, the cursor and the
// editing operations. A Form drives it through Draw, Enter, HandleKey and
// Leave; the field draws itself through Screen and places the hardware
// cursor. Drawing the value is left to the concrete fields.
#include <cstdint>
#include <string>

#include "fields/edit_item.h"
#include "screen/screen_types.h"

namespace zv {

class StringField : public EditItem {
 public:
  // A field that would run past the screen's right edge is cut there; one
  // starting beyond it moves to column 1. The rectangle keeps the width
  // asked for.
  StringField(uint8_t x, uint8_t y, uint8_t width);

  void Draw(DrawState state) override;
  Action Enter(KeyCode key, uint8_t x, uint8_t y) override;
  Action HandleKey(KeyCode key, uint8_t x, uint8_t y) override;
  bool Leave() override;

  // May change the character it accepts.
  virtual bool AcceptChar(char& ch);
  virtual void ClearText();
  virtual void MoveEnd();
  virtual void MoveHome();
  virtual void MoveLeft();
  virtual void MoveRight();
  virtual void DeleteAtCursor();
  virtual void DeleteBeforeCursor();
  virtual void PlaceCursor();
  virtual Action EnterAction();
  virtual void Paint(DrawState state) = 0;
  virtual void CursorAfterSet();
  virtual void ApplyCursorRule();
  virtual void InsertChar(char ch);
  // Edits the field on its own, reading Keys, until Enter or Escape.
  virtual void EditAlone();

  void SetCursorRule(CursorPlace rule) { CursorRule = rule; }

 protected:
  // How the text is drawn in a look: the attribute of the look, and the
  // text as it shows, mask characters when the field hides its input.
  struct TextLook {
    Attr attr;
    std::string shown;
  };
  TextLook StateLook(DrawState state) const;
  int Length() const { return static_cast<int>(Text.size()); }

  uint8_t FieldWidth;
  uint8_t MaxLength;
  std::string Text;
  CursorPlace CursorRule;
  // The index in Text under the cursor, from 1; Length() + 1 is after the
  // last character, which is 256 for a full-length text.
  int CursorPos = 1;
  Alignment JustifyRule;

 private:
  Action AnswerTo(KeyCode key);
  bool HasRoom() const;
};

}  // namespace zv
