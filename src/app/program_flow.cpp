/*
 * One session runs straight through: the globals are built, the file name is bound, and loading,
 * editing and the outcome then meet in shared globals such as ConfigFindings and EditResult, so
 * the calls must keep this order.
 */
#include "app/program_flow.h"

#include "app/config_file.h"
#include "app/edit_config.h"
#include "app/run_time.h"
#include "input/char_classes.h"
#include "platform/console.h"

namespace zv {

namespace {

bool Opens(platform::FileServices& files, const std::string& name, platform::OpenMode mode) {
  if (name.empty()) return false;
  platform::FileHandle handle;
  if (files.Open(name, mode, handle) != 0) return false;
  return files.Close(handle) == 0;
}

}  // namespace

bool FileExists(platform::FileServices& files, const std::string& name) {
  return Opens(files, name, platform::OpenMode::kRewrite);
}

bool FileReadable(platform::FileServices& files, const std::string& name) {
  return Opens(files, name, platform::OpenMode::kReadNamed);
}

std::string IntText(int32_t value) {
  return std::to_string(value);
}

std::string UpperText(std::string text) {
  for (char& c : text) c = static_cast<char>(PlainUpCase(static_cast<uint8_t>(c)));
  return text;
}

ProgramEnd RunProgram(const platform::Pc& pc, const std::string& name,
                      const std::vector<std::string>& name_findings) {
  // Both locals live until the return and go in reverse order, so the binding ends while the run
  // time's globals still stand.
  const RunTime run_time(pc);
  const ConfigFileBinding binding(pc.files, name);
  LoadConfig();
  ConfigFindings.insert(ConfigFindings.begin(), name_findings.begin(), name_findings.end());
  EditConfig();
  platform::Console->ClearScreen();
  return {0, EditResult != kCancel};
}

}  // namespace zv
