#include "app/config_file.h"

#include <utility>

#include "app/file_replacement.h"
#include "app/plain_lines.h"
#include "app/program_flow.h"
#include "app/setting_values.h"
#include "app/text_reader.h"
#include "platform/halt.h"

namespace zv {

ConfigRecord Config;
Findings ConfigFindings;

namespace {

platform::FileServices* config_files = nullptr;
std::string config_name;
// The file as messages on its reading name it.
std::string config_shown;
// What a save may write over.
DiskIdentity config_seen;

void ReadConfig(TextReader& reader) {
  platform::RunErrorIf(reader.TakeError());
  for (const Setting& setting : kSettings)
    NoteSetting(setting, Config, ReadSetting(setting, reader, Config), ConfigFindings);
  const TextReader::Rest rest = reader.ReadRest();
  platform::RunErrorIf(reader.TakeError());
  NoteFileShape(reader.Met(), rest, ConfigFindings);
  reader.Close();
  platform::RunErrorIf(reader.TakeError());
}

// The plain words for a stop while reading: the number that failed and its
// line, or why the file services failed.
std::string ReadingFailure(const TextReader& reader, int error) {
  const NumberRun& number = reader.LastNumber();
  if (error == platform::kRangeCheckError ||
      (error == platform::kInvalidNumber && number.too_wide)) {
    return OutsideRange(config_shown, number.line, number.text);
  }
  if (error == platform::kInvalidNumber)
    return NotAWholeNumber(config_shown, number.line, number.text);
  return CannotRead(config_shown, reader.FileFailure());
}

// No file by the name, and no link.
DiskIdentity Unseen(const std::string& name) {
  DiskIdentity unseen;
  unseen.target = name;
  return unseen;
}

// What the name leads to now, or no file there when that cannot be seen.
DiskIdentity Seen() {
  DiskIdentity seen;
  return LookAt(*config_files, config_name, seen) == 0 ? seen : Unseen(config_name);
}

}  // namespace

ConfigFileBinding::ConfigFileBinding(platform::FileServices& files, const std::string& name,
                                     const std::string& shown)
    : replaced_files_(std::exchange(config_files, &files)),
      replaced_name_(std::exchange(config_name, name)),
      replaced_shown_(std::exchange(config_shown, shown.empty() ? name : shown)),
      replaced_seen_(std::exchange(config_seen, Unseen(name))) {}

ConfigFileBinding::~ConfigFileBinding() {
  config_files = replaced_files_;
  config_name = replaced_name_;
  config_shown = replaced_shown_;
  config_seen = std::move(replaced_seen_);
}

bool ConfigFileBound() {
  return config_files != nullptr;
}

void LoadConfig() {
  ConfigFindings.clear();
  // Looked at before the reading, so a change in between counts as one.
  config_seen = Seen();
  if (!FileExists(*config_files, config_name)) {
    Config = ConfigRecord{};
    // One that opens for reading only is read, and said to fail on saving.
    const std::string reason = config_files->LastFailure();
    if (!FileReadable(*config_files, config_name)) return;
    ConfigFindings.push_back(CannotBeWritten(reason));
  }
  TextReader reader(*config_files, config_name);
  try {
    ReadConfig(reader);
  } catch (platform::ProgramHalt& halt) {
    halt.SetDetail(ReadingFailure(reader, halt.ExitCode()));
    throw;
  }
}

ConfigTexts TextsOf(const ConfigRecord& config) {
  ConfigTexts texts;
  for (std::size_t i = 0; i < kSettingCount; ++i) texts[i] = SettingText(kSettings[i], config);
  return texts;
}

std::string ConfigFileBytes(const ConfigTexts& texts) {
  std::string bytes;
  for (std::size_t i = 0; i < kSettingCount; ++i) {
    const Setting& setting = kSettings[i];
    const std::string line = SettingLine(setting, texts[i]);
    if (setting.kind == SettingKind::kPath) Config.*setting.text = line;
    bytes += line + "\r\n";
  }
  return bytes;
}

// A later save writes over this one without a word: the replacement keeps
// what it wrote as what was seen.
bool SaveConfig(const ConfigTexts& texts) {
  return ReplaceFile(*config_files, config_name, ConfigFileBytes(texts), config_seen);
}

}  // namespace zv
