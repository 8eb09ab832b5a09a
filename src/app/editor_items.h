#pragma once
// The editor's twelve items: the nine fields of the settings in file
// order, the Save and Abort buttons and the hotkey item, made from Config.
#include <array>
#include <string>

#include "app/config_record.h"
#include "fields/picture_field.h"
#include "fields/text_field.h"
#include "form/hotkey_item.h"
#include "form/shadow_button.h"

namespace zv {

struct EditorItems {
  // Builds every item with its label, value, hotkey, settings and help
  // message, and writes the notes beside the fields.
  EditorItems();

  // The fields' texts, as SaveConfig takes them.
  ConfigTexts Texts() const;
  // The first of the six number fields whose text the reader would not
  // take back as a whole number, with its label's words; nullptr when all
  // are sound.
  const PictureField* FirstUnreadableNumber(std::string& label) const;

  TextField path;
  std::array<PictureField, 8> pictures;  // games per day .. keep log
  ShadowButton save;
  ShadowButton abort;
  HotkeyItem hotkeys;
};

}  // namespace zv
