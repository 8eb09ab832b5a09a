#include "app/config_check.h"

#include <string>

#include "app/config_file.h"
#include "app/plain_lines.h"
#include "app/program_flow.h"
#include "platform/halt.h"

namespace zv {

namespace {

std::string SettingsText(const ConfigRecord& config) {
  const ConfigTexts values = TextsOf(config);
  std::string text;
  for (std::size_t i = 0; i < kSettingCount; ++i)
    text += LabelWords(kSettings[i].label) + ": " + VisibleText(values[i]) + "\n";
  return text;
}

// The editor takes the defaults when the file does not open for reading
// and writing: say whether there is none, or why it does not open.
Outcome WithoutTheFile(platform::FileServices& files) {
  const std::string reason = files.LastFailure();
  const std::string defaults = "the editor would start with the defaults\n";
  platform::FileFacts facts;
  if (files.Inspect(kConfigFileName, facts) == 0 && !facts.exists)
    return {0, std::string("no ") + kConfigFileName + "; " + defaults, ""};
  return {0,
          std::string(kConfigFileName) + " does not open for reading and writing (" + reason +
              "); " + defaults,
          ""};
}

}  // namespace

Outcome CheckConfig(platform::FileServices& files) {
  const ConfigFileBinding binding(files, kConfigFileName);
  if (!FileExists(files, kConfigFileName)) return WithoutTheFile(files);
  try {
    LoadConfig();
  } catch (const platform::ProgramHalt& halt) {
    return {halt.ExitCode(), "", PlainLineOf(halt)};
  }
  return {0, SettingsText(Config), ""};
}

}  // namespace zv
