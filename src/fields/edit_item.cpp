/*
 * Takes the input defaults from FormLook at construction, so FormLook must be set before a field
 * is made.
 */
#include "fields/edit_item.h"

#include "form/form_colors.h"
#include "screen/screen_writer.h"

namespace zv {

EditItem::EditItem()
    : InsertMode(FormLook->DefaultInsertMode()),
      InputFlags(FormLook->DefaultInputFlags()),
      PadChar(FormLook->PadChar()) {}

void EditItem::ShowInsertMode(bool insert) {
  if (insert) {
    Screen->HalfBlockCursor();
  } else {
    Screen->UnderlineCursor();
  }
}

}  // namespace zv
