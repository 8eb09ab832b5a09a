/*
 * Turns the rows of kSettings into fields filled from Config, and reads their texts back for
 * saving. Row, field and text with the same index belong to one setting, so the three must keep
 * one order. Building the items also draws on Screen, so both Screen and Config have to be ready
 * beforehand.
 */
#include "app/editor_items.h"

#include "app/config_file.h"
#include "app/number_lines.h"
#include "fields/picture_field.h"
#include "input/key_codes.h"
#include "screen/screen_writer.h"

namespace zv {

namespace {

constexpr uint8_t kMessageX = 15;
constexpr uint8_t kMessageY = 18;
constexpr Attr kNoteAttr = 0x7E;

std::unique_ptr<TextField> MakeField(const Setting& setting) {
  if (setting.picture.empty())
    return std::make_unique<TextField>(setting.x, setting.y, setting.width);
  return std::make_unique<PictureField>(setting.x, setting.y, setting.picture);
}

// The field's settings in the order the form expects them: label, value,
// hotkey, input flags, cursor rule, case rule, case while typing, message.
void SetUpField(TextField& field, const Setting& setting, const std::string& value) {
  field.SetLabel(setting.label);
  field.SetValue(value);
  // The label decides the key: "ma~X~ games per day" gives Alt+X.
  field.SetHotkey(AltLetter(HotkeyLetter(setting.label)));
  if (setting.auto_advance) field.SetInputFlags(kAutoAdvance);
  field.SetCursorRule(CursorPlace::kFirst);
  if (setting.case_rule) field.SetCaseRule(*setting.case_rule);
  if (setting.case_while_typing) field.SetCaseWhileTyping(true);
  field.SetMessage(kMessageX, kMessageY, setting.hint);
  // The note is drawn once, straight onto the screen and not through the field, so clearing the
  // screen after the items are built would lose it.
  if (!setting.note.empty()) Screen->WriteAt(setting.note_x, setting.y, kNoteAttr, setting.note);
}

}  // namespace

EditorItems::EditorItems()
    : save(23, 20, " ~S~ave ", kFinish), abort(50, 20, " ~A~bort ", kCancel) {
  const ConfigTexts values = TextsOf(Config);
  for (std::size_t i = 0; i < kSettingCount; ++i) {
    fields[i] = MakeField(kSettings[i]);
    SetUpField(*fields[i], kSettings[i], values[i]);
  }
  // S and A differ from the nine letters marked in the labels; a new label has to avoid them too.
  save.SetHotkey(AltLetter('S'));
  save.SetMessage(kMessageX, kMessageY, "SAVE configuration file and exit");
  abort.SetHotkey(AltLetter('A'));
  abort.SetMessage(kMessageX, kMessageY, "Quit editor without saving");
}

ConfigTexts EditorItems::Texts() const {
  ConfigTexts texts;
  for (std::size_t i = 0; i < kSettingCount; ++i) texts[i] = fields[i]->GetValue();
  return texts;
}

std::optional<UnreadableNumber> EditorItems::FirstUnreadableNumber() const {
  for (std::size_t i = 0; i < kSettingCount; ++i) {
    if (kSettings[i].kind != SettingKind::kNumber) continue;
    if (IsWholeNumberText(fields[i]->GetValue())) continue;
    // The pointer is borrowed from `fields` and holds only while these items live.
    return UnreadableNumber{fields[i].get(), LabelWords(kSettings[i].label)};
  }
  return std::nullopt;
}

}  // namespace zv
