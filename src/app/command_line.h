#pragma once
// What the command line asks for. Pure: the caller prints and changes
// directory.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

enum class Command { kEdit, kCheck, kHelp, kVersion, kWrong };

struct CommandLine {
  Command command = Command::kEdit;
  // Where ZORVANE.CFG is; none for the current directory.
  std::optional<std::string> directory;
  // For kWrong: what is wrong, in plain words.
  std::string problem;
};

// The arguments after the program's name: [--check] [DIRECTORY], or
// --help or --version alone. "--" ends the options, so a directory whose
// name starts with "-" can be given after it.
CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments);

// The usage lines, for a wrong command line.
const char* UsageText();
// The usage and what the program does, for --help.
std::string HelpText();

}  // namespace zv
