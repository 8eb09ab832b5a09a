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

// No file by the name (or by the name its links end at).
DiskIdentity Unseen(const std::string& target) {
  DiskIdentity unseen;
  unseen.target = target;
  return unseen;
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

// Links are followed only as a save follows them, and the file where they
// end is opened by that name alone; what was read is remembered from the
// reading's own handle and bytes, so a name swapped meanwhile cannot show
// one file and have another remembered.
bool LoadConfig() {
  ConfigFindings.clear();
  Config = ConfigRecord{};
  config_seen = Unseen(config_name);
  std::string target;
  if (config_files->ResolveLinks(config_name, target) != 0) return false;
  config_seen = Unseen(target);
  if (!FileExists(*config_files, target)) {
    // One that opens for reading only is read, and said to fail on saving.
    const std::string reason = config_files->LastFailure();
    if (!FileReadable(*config_files, target)) return false;
    ConfigFindings.push_back(CannotBeWritten(reason));
  }
  TextReader reader(*config_files, target);
  try {
    ReadConfig(reader);
  } catch (platform::ProgramHalt& halt) {
    halt.SetDetail(ReadingFailure(reader, halt.ExitCode()));
    throw;
  }
  config_seen = {true, target, reader.Identity(), reader.Digest()};
  return true;
}

bool ConfigFileHolds(const std::string& bytes) {
  DiskIdentity now;
  return LookAt(*config_files, config_name, now) == 0 &&
         Compare(config_seen, now) != DiskState::kChanged && now.exists &&
         now.file.size == bytes.size() && now.digest == DigestOf(bytes);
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
