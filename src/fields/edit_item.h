#pragma once
// The input-mode state every text field shares: insert or overwrite, the
// input flags, the pad character of empty positions and the mask of hidden
// input. The settings are copied from FormLook when the field is made.
#include <cstdint>

#include "form/labeled_item.h"
#include "util/field_rules.h"

namespace zv {

class EditItem : public LabeledItem {
 public:
  EditItem();

  // The cursor shape shows the mode: half block inserting, underline
  // overwriting.
  virtual void ShowInsertMode(bool insert);

  void SetInsertMode(bool on) { InsertMode = on; }
  // Any byte is a set of InputFlag bits.
  void SetInputFlags(uint8_t flags) { InputFlags = flags; }
  // Any character but a space shows the text as that many copies of it.
  void SetMaskChar(char ch) { MaskChar = ch; }

 protected:
  // The first typed character is about to replace the whole text.
  bool ClearPending() const { return FirstKeyPending && (InputFlags & kClearOnFirstKey) != 0; }
  bool AutoAdvances() const { return (InputFlags & kAutoAdvance) != 0; }

  bool InsertMode;
  uint8_t InputFlags;
  // From Enter until the first key with a code of 1 to 254.
  bool FirstKeyPending = false;
  char MaskChar = ' ';
  char PadChar;
};

}  // namespace zv
