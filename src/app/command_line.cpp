#include "app/command_line.h"

namespace zv {

namespace {

constexpr char kUsage[] =
    "Usage: zorvcfg [DIRECTORY]\n"
    "       zorvcfg --check [DIRECTORY]\n"
    "       zorvcfg -h | --help | --version\n";

constexpr char kAbout[] =
    "\n"
    "Edits the settings of the Zorvane door in ZORVANE.CFG on one full-screen\n"
    "form on the terminal. The file is in DIRECTORY, or in the current directory\n"
    "when none is given; without a file the form starts with the defaults.\n"
    "\n"
    "Keys: Tab and Shift+Tab move between the items, Alt with an item's\n"
    "highlighted letter goes to it; F10 or Alt+S saves and leaves, Escape or\n"
    "Alt+A leaves without saving. A mouse click on a field or its label gives it\n"
    "the focus; a click on a button presses it.\n"
    "\n"
    "  --check    read ZORVANE.CFG as the editor does and print its nine\n"
    "             settings, or what is wrong with it; needs no terminal and\n"
    "             never writes\n"
    "  -h, --help show this text and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Exit status: 0 when the editor ends or the file reads well; 1 without a\n"
    "terminal or when standard output cannot be written; 2 for a wrong command\n"
    "line or DIRECTORY; else the number of the run-time error that stopped it.\n";

CommandLine Wrong(std::string problem) {
  return {Command::kWrong, std::nullopt, std::move(problem)};
}

std::string Quoted(std::string_view argument) {
  std::string quoted(1, '\'');
  quoted.append(argument);
  return quoted + '\'';
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments) {
  if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h"))
    return {Command::kHelp, {}, {}};
  if (arguments.size() == 1 && arguments[0] == "--version") return {Command::kVersion, {}, {}};
  CommandLine line;
  bool options_ended = false;
  for (const std::string_view argument : arguments) {
    if (!options_ended && argument.size() > 1 && argument.starts_with('-')) {
      if (argument == "--") {
        options_ended = true;
      } else if (argument == "--check" && line.command == Command::kEdit) {
        line.command = Command::kCheck;
      } else if (argument == "--check") {
        return Wrong("'--check' is given twice");
      } else if (argument == "--help" || argument == "-h" || argument == "--version") {
        return Wrong(Quoted(argument) + " goes alone");
      } else {
        return Wrong("unknown option " + Quoted(argument));
      }
    } else if (line.directory) {
      return Wrong("one DIRECTORY only, not also " + Quoted(argument));
    } else {
      line.directory = std::string(argument);
    }
  }
  return line;
}

const char* UsageText() {
  return kUsage;
}

std::string HelpText() {
  return std::string(kUsage) + kAbout;
}

}  // namespace zv
