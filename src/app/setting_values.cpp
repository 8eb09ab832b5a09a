/*
 * Carries one setting's value between record, field text and file line, with the kind choosing the
 * route and a member pointer in the Setting choosing the record's field.
 */
#include "app/setting_values.h"

#include <limits>

#include "app/program_flow.h"
#include "platform/halt.h"

namespace zv {

namespace {

// ReadInteger gives 0 for a bad number, which passes the range check here; its pending error is
// picked up later in ReadSetting. 40000 fits 32 bits but not these 16.
int16_t ReadNumber(TextReader& reader) {
  const int32_t value = reader.ReadInteger();
  return platform::RangeChecked<int16_t>(value, std::numeric_limits<int16_t>::min(),
                                         std::numeric_limits<int16_t>::max());
}

std::string PathLine(std::string path, std::size_t length) {
  if (path.size() > length) path.resize(length);
  if (!path.empty() && path.back() != '\\') path += '\\';
  // The added backslash can push the path one past the length: at length 8, "C:\DOS" becomes
  // "C:\DOS\", while a path already 8 long comes back without an extra one.
  if (path.size() > length) path.resize(length);
  return path;
}

}  // namespace

std::string SettingText(const Setting& setting, const ConfigRecord& config) {
  switch (setting.kind) {
    case SettingKind::kNumber:
      return IntText(config.*setting.number);
    case SettingKind::kFlag:
      return std::string(1, config.*setting.flag);
    case SettingKind::kPath:
    case SettingKind::kText:
      break;
  }
  return config.*setting.text;
}

std::string ReadSetting(const Setting& setting, TextReader& reader, ConfigRecord& config) {
  switch (setting.kind) {
    case SettingKind::kNumber:
      config.*setting.number = ReadNumber(reader);
      break;
    case SettingKind::kFlag:
      config.*setting.flag = reader.ReadChar();
      break;
    case SettingKind::kPath:
    case SettingKind::kText:
      config.*setting.text = reader.ReadText(setting.length);
      break;
  }
  std::string skipped = reader.SkipLine();
  // One check after the skip covers both the value and the line end, as a pending error turns
  // SkipLine into a no-op.
  platform::RunErrorIf(reader.TakeError());
  return skipped;
}

std::string SettingLine(const Setting& setting, const std::string& text) {
  switch (setting.kind) {
    case SettingKind::kPath:
      return PathLine(text, setting.length);
    case SettingKind::kFlag:
      return UpperText(text);
    case SettingKind::kNumber:
    case SettingKind::kText:
      break;
  }
  return text;
}

}  // namespace zv
