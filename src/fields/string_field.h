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

  void Draw(DrawState state) override;                           // slot 7
  Action Enter(KeyCode key, uint8_t x, uint8_t y) override;      // slot 8
  Action HandleKey(KeyCode key, uint8_t x, uint8_t y) override;  // slot 9
  bool Leave() override;                                         // slot 10

  // May change the character it accepts.
  virtual bool AcceptChar(char& ch);        // slot 13
  virtual void ClearText();                 // slot 14
  virtual void MoveEnd();                   // slot 15
  virtual void MoveHome();                  // slot 16
  virtual void MoveLeft();                  // slot 17
  virtual void MoveRight();                 // slot 18
  virtual void DeleteAtCursor();            // slot 19
  virtual void DeleteBeforeCursor();        // slot 20
  virtual void PlaceCursor();               // slot 21
  virtual Action EnterAction();             // slot 22
  virtual void Paint(DrawState state) = 0;  // slot 23
  virtual void CursorAfterSet();            // slot 24
  virtual void ApplyCursorRule();           // slot 25
  virtual void InsertChar(char ch);         // slot 26
  // Edits the field on its own, reading Keys, until Enter or Escape.
  virtual void EditAlone();  // slot 27

  // 0 to the first position, 1 after the last character, 2 where it is;
  // anything else is run-time error 201.
  void SetCursorRule(uint8_t rule);

 protected:
  // The attribute of the look; `shown` becomes mask characters when the
  // field hides its input.
  Attr StateLook(DrawState state, std::string& shown) const;
  int Length() const { return static_cast<int>(Text.size()); }

  uint8_t FieldWidth;
  uint8_t MaxLength;
  std::string Text;
  uint8_t CursorRule;
  // The index in Text under the cursor, from 1; Length() + 1 is after the
  // last character, which is 256 for a full-length text.
  int CursorPos = 1;
  uint8_t JustifyRule;

 private:
  Action AnswerTo(KeyCode key);
  bool HasRoom() const;
};

}  // namespace zv
