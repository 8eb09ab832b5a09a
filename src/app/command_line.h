#pragma once
// What the command line asks for. Pure: the caller prints and changes
// directory.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/config_settings.h"

namespace zv {

enum class Command { kEdit, kCheck, kGet, kSet, kHelp, kVersion, kWrong };

// How --check and --get print: for people, as name=value lines, or as one
// JSON object.
enum class OutputFormat { kText, kLines, kJson };

// One NAME=VALUE of --set; the value as given, in the locale's bytes.
struct Assignment {
  const Setting* setting;
  std::string value;
};

struct CommandLine {
  Command command = Command::kEdit;
  // The DIRECTORY holding ZORVANE.CFG, or the FILE itself; none for the
  // current directory.
  std::optional<std::string> directory;
  // For kGet: the setting asked for.
  const Setting* setting = nullptr;
  // For kSet: the values, in the order given.
  std::vector<Assignment> assignments;
  OutputFormat format = OutputFormat::kText;
  // For kCheck: any warning fails.
  bool strict = false;
  // For kWrong: what is wrong, in plain words.
  std::string problem;
};

// The arguments after the program's name: [--check [--strict]] [PLACE],
// --get NAME [PLACE], --set NAME=VALUE... [PLACE], or --help or --version
// alone; --format=text|lines|json goes with --check, text|json with --get.
// "--" ends the options, so a PLACE whose name starts with "-" or holds
// "=" can be given after it.
CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments);

// The usage lines, for a wrong command line.
const char* UsageText();
// The usage and what the program does, for --help.
std::string HelpText();
// "path, games, ...": the script names, for a wrong name.
std::string SettingNames();

}  // namespace zv
