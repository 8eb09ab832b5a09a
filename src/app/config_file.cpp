#include "app/config_file.h"

#include <limits>

#include "app/file_replacement.h"
#include "app/plain_lines.h"
#include "app/program_flow.h"
#include "app/text_reader.h"
#include "platform/halt.h"

namespace zv {

ConfigRecord Config;

namespace {

platform::FileServices* config_files = nullptr;
std::string config_name;
// What a save may write over.
DiskIdentity config_seen;

int16_t ReadNumberLine(TextReader& reader) {
  const int32_t value = reader.ReadInteger();
  const auto stored = platform::RangeChecked<int16_t>(value, std::numeric_limits<int16_t>::min(),
                                                      std::numeric_limits<int16_t>::max());
  reader.SkipLine();
  platform::RunErrorIf(reader.TakeError());
  return stored;
}

std::string PathLine(std::string path) {
  if (path.size() > kPathLength) path.resize(kPathLength);
  if (!path.empty() && path.back() != '\\') path += '\\';
  if (path.size() > kPathLength) path.resize(kPathLength);
  return path;
}

void ReadConfig(TextReader& reader) {
  platform::RunErrorIf(reader.TakeError());
  Config.DropFilePath = reader.ReadText(kPathLength);
  reader.SkipLine();
  platform::RunErrorIf(reader.TakeError());
  for (int16_t* number : {&Config.GamesPerDay, &Config.MaxGamesPerDay, &Config.Rounds,
                          &Config.MakeUpDays, &Config.PrimaryColor, &Config.CardBackColor}) {
    *number = ReadNumberLine(reader);
  }
  Config.CardBackMessage = reader.ReadText(kMessageLength);
  reader.SkipLine();
  platform::RunErrorIf(reader.TakeError());
  Config.KeepLog = reader.ReadChar();
  reader.SkipLine();
  platform::RunErrorIf(reader.TakeError());
  reader.Close();
  platform::RunErrorIf(reader.TakeError());
}

// The plain words for a stop while reading: the number that failed and its
// line, or why the file services failed.
std::string ReadingFailure(const TextReader& reader, int error) {
  const NumberRun& number = reader.LastNumber();
  if (error == platform::kRangeCheckError ||
      (error == platform::kInvalidNumber && number.too_wide)) {
    return OutsideRange(config_name, number.line, number.text);
  }
  if (error == platform::kInvalidNumber)
    return NotAWholeNumber(config_name, number.line, number.text);
  return CannotRead(config_name, reader.FileFailure());
}

// What the name leads to now, or no file there when that cannot be seen.
DiskIdentity Seen() {
  DiskIdentity seen;
  if (LookAt(*config_files, config_name, seen) == 0) return seen;
  seen = {};
  seen.target = config_name;
  return seen;
}

}  // namespace

void BindConfigFile(platform::FileServices& files, const std::string& name) {
  config_files = &files;
  config_name = name;
  config_seen = {};
  config_seen.target = name;
}

void LoadConfig() {
  // Looked at before the reading, so a change in between counts as one.
  config_seen = Seen();
  if (!FileExists(*config_files, config_name)) {
    Config = ConfigRecord{};
    return;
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
  return {
      config.DropFilePath,           IntText(config.GamesPerDay), IntText(config.MaxGamesPerDay),
      IntText(config.Rounds),        IntText(config.MakeUpDays),  IntText(config.PrimaryColor),
      IntText(config.CardBackColor), config.CardBackMessage,      std::string(1, config.KeepLog)};
}

std::string ConfigFileBytes(const ConfigTexts& texts) {
  Config.DropFilePath = PathLine(texts[0]);
  std::string bytes = Config.DropFilePath + "\r\n";
  for (std::size_t line = 1; line < 8; ++line) bytes += texts[line] + "\r\n";
  return bytes + UpperText(texts[8]) + "\r\n";
}

DiskState ConfigOnDisk() {
  DiskIdentity now;
  if (LookAt(*config_files, config_name, now) != 0) return DiskState::kChanged;
  return Compare(config_seen, now);
}

bool SaveConfig(const ConfigTexts& texts) {
  if (!ReplaceFile(*config_files, config_name, ConfigFileBytes(texts), config_seen)) return false;
  // A later save writes over this one without a word.
  config_seen = Seen();
  return true;
}

}  // namespace zv
