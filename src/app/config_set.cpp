/*
 * Applies a script's assignments through the editor's own fields, so whatever a field refuses from
 * the keyboard is refused here too. SetSettings loads the file into Config, builds the fields from
 * it, types the values in and only then compares and saves. The load has to come before
 * EditorItems is made, because the fields take their starting texts from Config. One refused value
 * returns before SaveConfig, so none of the assignments reaches the file.
 */
#include "app/config_set.h"

#include <optional>

#include "app/config_file.h"
#include "app/editor_items.h"
#include "app/plain_lines.h"
#include "app/program_flow.h"
#include "app/run_time.h"
#include "input/key_codes.h"

namespace zv {

namespace {

constexpr KeyCode kClearField = AltLetter('D');
constexpr uint8_t kFirstTypedChar = 32;

// The operator's way: into the field, its text cleared, each character
// typed, out again (where the case rule applies). Answers whether the
// field took every character.
bool TypeInto(TextField& field, const std::string& value) {
  field.Enter(0, 0, 0);
  field.HandleKey(kClearField, 0, 0);
  bool took_all = true;
  for (const char c : value) {
    const auto code = static_cast<uint8_t>(c);
    const std::size_t before = field.GetValue().size();
    if (code >= kFirstTypedChar) field.HandleKey(code, 0, 0);
    // Each character must lengthen the field's text by exactly one. A code below 32 is never sent,
    // so the length stands still and the value counts as refused.
    took_all = took_all && field.GetValue().size() == before + 1;
  }
  field.Leave();
  return took_all;
}

std::string WhatItTakes(const Setting& setting) {
  std::string what = setting.picture.empty() ? "its " : "\"";
  if (setting.picture.empty()) return what + IntText(setting.width) + " columns";
  what.append(setting.picture);
  return what + '"';
}

Outcome Refused(const Setting& setting, const std::string& value, const std::string& why) {
  return {kValueRefused, "",
          "zorvcfg: " + std::string(setting.script_name) + ": \"" + VisibleText(value) + "\" " +
              why + "\n"};
}

// Each value into its field; the first one refused, if any.
std::optional<Outcome> TypeAll(EditorItems& items, const std::vector<Assignment>& assignments) {
  for (const Assignment& assignment : assignments) {
    // The assignment points into kSettings, so the pointer difference is the row number, which is
    // also the field's index.
    const auto index = static_cast<std::size_t>(assignment.setting - kSettings.data());
    if (!TypeInto(*items.fields[index], assignment.value))
      return Refused(*assignment.setting, assignment.value,
                     "does not fit " + WhatItTakes(*assignment.setting));
  }
  // Fitting the field is not enough for a number: an empty value types nothing and passes
  // TypeInto, and is caught here.
  const std::optional<UnreadableNumber> unreadable = items.FirstUnreadableNumber();
  if (!unreadable) return std::nullopt;
  for (const Assignment& assignment : assignments) {
    const auto index = static_cast<std::size_t>(assignment.setting - kSettings.data());
    if (items.fields[index].get() == unreadable->field)
      return Refused(*assignment.setting, assignment.value, "needs a whole number, -32768..32767");
  }
  return std::nullopt;
}

}  // namespace

Outcome SetSettings(const platform::Pc& pc, const std::string& name, const std::string& shown,
                    const std::vector<Assignment>& assignments) {
  const RunTime run_time(pc);
  const ConfigFileBinding binding(pc.files, name, shown);
  LoadConfig();
  EditorItems items;
  if (std::optional<Outcome> refused = TypeAll(items, assignments)) return *refused;
  const ConfigTexts texts = items.Texts();
  // Bytes are compared rather than settings, so a file with equal values in another layout is
  // still written.
  if (ConfigFileHolds(ConfigFileBytes(texts))) return {0, "unchanged\n", ""};
  if (!SaveConfig(texts))
    return {kChangedMeanwhile, "",
            "zorvcfg: " + shown + " changed after it was read; nothing is written\n"};
  return {0, "changed\n", ""};
}

}  // namespace zv
