#pragma once
// The editor's items: one field for each setting in table order, the Save
// and Abort buttons and the hotkey item, made from Config.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "app/config_settings.h"
#include "fields/text_field.h"
#include "form/hotkey_item.h"
#include "form/shadow_button.h"

namespace zv {

// A number field whose text the reader would not take back as a whole
// number, with its label's words.
struct UnreadableNumber {
  const TextField* field;
  std::string label;
};

struct EditorItems {
  // Builds every item with its label, value, hotkey, settings and help
  // message, and writes the notes beside the fields.
  EditorItems();

  // The fields' texts, as SaveConfig takes them.
  ConfigTexts Texts() const;
  // The first unreadable number field; none when all are sound.
  std::optional<UnreadableNumber> FirstUnreadableNumber() const;

  std::array<std::unique_ptr<TextField>, kSettingCount> fields;
  ShadowButton save;
  ShadowButton abort;
  HotkeyItem hotkeys;
};

}  // namespace zv
