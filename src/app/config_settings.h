#pragma once
// The settings of ZORVANE.CFG, one row each in file and form order:
// how the editor shows each one, how the file holds it, and the names a
// script calls it by. The editor items, the reader, the writer and --check
// all loop over this table.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/config_record.h"
#include "util/aggregate_fields.h"
#include "util/field_rules.h"
#include "util/strip_char.h"

namespace zv {

// How a setting is held in the record and written to its line.
enum class SettingKind : uint8_t {
  kPath,    // text; the line ends in "\" within its length
  kNumber,  // 16-bit whole number, as decimal text
  kText,    // text, as typed
  kFlag,    // one character, written in upper case
};

struct Setting {
  // The editor's words; "~" marks the hotkey letter.
  const char* label;
  // The name a script uses, and the record's own field name.
  std::string_view script_name;
  std::string_view field_name;
  SettingKind kind;
  // The record's field: `text` for a path or text (at most `length`
  // characters), `number` or `flag` for the others.
  std::string ConfigRecord::*text = nullptr;
  std::size_t length = 0;
  int16_t ConfigRecord::*number = nullptr;
  char ConfigRecord::*flag = nullptr;
  // The field's position; an empty picture makes a free-text field of
  // `width` columns.
  uint8_t x, y;
  std::string_view picture = {};
  uint8_t width = 0;
  bool auto_advance = true;
  std::optional<TextCase> case_rule = std::nullopt;
  bool case_while_typing = false;
  // The help message, and the note beside the field (none when empty).
  std::string_view hint;
  uint8_t note_x = 0;
  std::string_view note = {};
};

inline constexpr std::array kSettings = {
    Setting{.label = "~P~ath to drop file",
            .script_name = "path",
            .field_name = "DropFilePath",
            .kind = SettingKind::kPath,
            .text = &ConfigRecord::DropFilePath,
            .length = kPathLength,
            .x = 33,
            .y = 7,
            .width = 36,
            .auto_advance = false,
            .case_rule = TextCase::kUpper,
            .case_while_typing = true,
            .hint = "Enter complete path to your BBS drop file here"},
    Setting{.label = "~G~ames per day",
            .script_name = "games",
            .field_name = "GamesPerDay",
            .kind = SettingKind::kNumber,
            .number = &ConfigRecord::GamesPerDay,
            .x = 29,
            .y = 8,
            .picture = "##",
            .hint = "Number of regular games allowed each day",
            .note_x = 41,
            .note = "[1-99]"},
    Setting{.label = "ma~X~ games per day",
            .script_name = "max-games",
            .field_name = "MaxGamesPerDay",
            .kind = SettingKind::kNumber,
            .number = &ConfigRecord::MaxGamesPerDay,
            .x = 33,
            .y = 9,
            .picture = "##",
            .hint = "Maximum number of games each day, including free",
            .note_x = 41,
            .note = "[1-99]"},
    Setting{.label = "Number of ~R~ounds",
            .script_name = "rounds",
            .field_name = "Rounds",
            .kind = SettingKind::kNumber,
            .number = &ConfigRecord::Rounds,
            .x = 32,
            .y = 10,
            .picture = "##",
            .hint = "Number of times your users may go through the deck",
            .note_x = 41,
            .note = "[1-99]"},
    Setting{.label = "Number of ~M~ake-up days",
            .script_name = "makeup-days",
            .field_name = "MakeUpDays",
            .kind = SettingKind::kNumber,
            .number = &ConfigRecord::MakeUpDays,
            .x = 38,
            .y = 11,
            .picture = "##",
            .hint = "Number of make-up days allowed each day",
            .note_x = 41,
            .note = "[0-30]"},
    Setting{.label = "Primary ~C~olor",
            .script_name = "color",
            .field_name = "PrimaryColor",
            .kind = SettingKind::kNumber,
            .number = &ConfigRecord::PrimaryColor,
            .x = 29,
            .y = 12,
            .picture = "#",
            .hint = "This is the main color of the game",
            .note_x = 40,
            .note = "\xDA 1=blue,2=green,3=cyan,4=red \xBF"},
    Setting{.label = "Card ~B~ack color",
            .script_name = "card-back-color",
            .field_name = "CardBackColor",
            .kind = SettingKind::kNumber,
            .number = &ConfigRecord::CardBackColor,
            .x = 31,
            .y = 13,
            .picture = "#",
            .hint = "This is the color of the back of the cards",
            .note_x = 40,
            .note = "\xC0 5=magenta, 6=brown, 7=gray  \xD9"},
    Setting{.label = "Card back m~E~ssage",
            .script_name = "message",
            .field_name = "CardBackMessage",
            .kind = SettingKind::kText,
            .text = &ConfigRecord::CardBackMessage,
            .length = kMessageLength,
            .x = 33,
            .y = 14,
            .picture = "***",
            .hint = "3 characters that are displayed on the card backs",
            .note_x = 41,
            .note = "[3 characters max]"},
    Setting{.label = "Keep ~L~og file?",
            .script_name = "keep-log",
            .field_name = "KeepLog",
            .kind = SettingKind::kFlag,
            .flag = &ConfigRecord::KeepLog,
            .x = 30,
            .y = 15,
            .picture = "*",
            .case_rule = TextCase::kUpper,
            .case_while_typing = true,
            .hint = "Do you want to keep a log file of game activity?",
            .note_x = 41,
            .note = "[Y/N]"},
};

inline constexpr std::size_t kSettingCount = kSettings.size();
static_assert(kSettingCount == kAggregateFields<ConfigRecord>,
              "one row of kSettings for each field of ConfigRecord");

// Each row names exactly the record field its kind reads and writes.
constexpr bool NamesItsField(const Setting& setting) {
  const bool text = setting.kind == SettingKind::kPath || setting.kind == SettingKind::kText;
  return (setting.text != nullptr) == text && (text == (setting.length > 0)) &&
         (setting.number != nullptr) == (setting.kind == SettingKind::kNumber) &&
         (setting.flag != nullptr) == (setting.kind == SettingKind::kFlag);
}
static_assert(std::all_of(kSettings.begin(), kSettings.end(), NamesItsField));

// The texts of the editor's fields, one per setting in table order, as
// SaveConfig takes them.
using ConfigTexts = std::array<std::string, kSettingCount>;

// The setting a script name or record field name stands for, in any case.
const Setting* FindSetting(std::string_view name);

// A label's words as the operator reads them, without the "~" marks.
inline std::string LabelWords(std::string_view label) {
  return StripChar('A', '~', label);
}

// The hotkey letter a label marks.
constexpr char HotkeyLetter(std::string_view label) {
  return label[label.find('~') + 1];
}

}  // namespace zv
