#pragma once
// One setting's value between the record, the editor's field text and its
// line of ZORVANE.CFG, by the setting's kind.
#include <string>

#include "app/config_settings.h"
#include "app/text_reader.h"

namespace zv {

// The text the editor's field starts with: a number as decimal text, the
// flag as a one-character text.
std::string SettingText(const Setting& setting, const ConfigRecord& config);

// Reads the setting's line into the record with the run time's text rules;
// a failure stops with its run-time error. Answers what the reading
// skipped of the line.
std::string ReadSetting(const Setting& setting, TextReader& reader, ConfigRecord& config);

// The line written for a field's text, without its line end: a path cut to
// its length and ending in "\", the flag in upper case, the rest as typed.
std::string SettingLine(const Setting& setting, const std::string& text);

}  // namespace zv
