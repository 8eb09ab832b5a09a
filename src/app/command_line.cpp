/*
 * Turns the arguments into one CommandLine and reports a problem in its text instead of printing
 * it. ParseCommandLine goes over the arguments once, taking options into a Gathered and setting
 * everything else aside as operands. Only when the command is known does SetFormat judge the
 * format and SortOperands give each operand its meaning, so options and operands may come in any
 * order. The first problem met ends the parsing and becomes a kWrong result.
 */
#include "app/command_line.h"

#include <utility>

namespace zv {

namespace {

constexpr char kUsage[] =
    "Usage: zorvcfg [DIRECTORY]\n"
    "       zorvcfg FILE\n"
    "       zorvcfg --check [--strict] [--format=lines|json] [DIRECTORY|FILE]\n"
    "       zorvcfg --get NAME [--format=json] [DIRECTORY|FILE]\n"
    "       zorvcfg --set NAME=VALUE... [DIRECTORY|FILE]\n"
    "       zorvcfg -h | --help | --version\n";

// Starts with a line end, so that HelpText, which joins it to the usage lines, shows a blank line
// between the two. The exit status 12 repeats kWarningsFound and has to change together with it.
constexpr char kAbout[] =
    "\n"
    "Edits the settings of the Zorvane door in ZORVANE.CFG on one full-screen\n"
    "form on the terminal. The file is in DIRECTORY, or in the current directory\n"
    "when none is given, or it is the FILE named; without a file the form starts\n"
    "with the defaults.\n"
    "\n"
    "Keys: Tab and Shift+Tab move between the items, Alt with an item's\n"
    "highlighted letter goes to it; F10 or Alt+S saves and leaves, Escape or\n"
    "Alt+A leaves without saving. A mouse click on a field or its label gives it\n"
    "the focus; a click on a button presses it.\n"
    "\n"
    "  --check    read ZORVANE.CFG as the editor does and print its nine\n"
    "             settings, or what is wrong with it; what the editor would\n"
    "             not keep as it stands is a warning on standard error; needs\n"
    "             no terminal and never writes\n"
    "  --strict   with --check: any warning fails\n"
    "  --format=lines  with --check: the settings as NAME=VALUE lines\n"
    "  --format=json   with --check or --get: one JSON object\n"
    "  --get NAME      print the setting's value alone\n"
    "  --set NAME=VALUE...  take each value as its field would take it typed\n"
    "             in, and save as the editor does; prints \"changed\", or\n"
    "             \"unchanged\" when the file already holds those values (it is\n"
    "             then not written); without a file it starts from the defaults\n"
    "  -h, --help show this text and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Names: path, games, max-games, rounds, makeup-days, color, card-back-color,\n"
    "message, keep-log; or the record's field names (DropFilePath, GamesPerDay,\n"
    "...), in any case.\n"
    "\n"
    "Exit status:\n"
    "    0  the editor ended, the file reads well, or --set saved or had\n"
    "       nothing to change\n"
    "    1  no terminal, or standard output cannot be written\n"
    "    2  a wrong command line, DIRECTORY or FILE\n"
    "   10  --set: a value its field does not take; nothing is written\n"
    "   11  --set: the file changed after it was read; nothing is written\n"
    "   12  --check --strict: a warning\n"
    "  2, 3, 5, 100, 101, 106, 201, 203  the run-time error that stopped it\n"
    "       (5: the file cannot be written; 106, 201: a number in the file)\n";

CommandLine Only(Command command) {
  CommandLine line;
  line.command = command;
  return line;
}

// Starts from a fresh CommandLine, so nothing gathered before the problem reaches the caller.
CommandLine Wrong(std::string problem) {
  CommandLine line = Only(Command::kWrong);
  line.problem = std::move(problem);
  return line;
}

std::string Quoted(std::string_view argument) {
  std::string quoted(1, '\'');
  quoted.append(argument);
  return quoted + '\'';
}

// An argument that is no option; `may_assign` before "--" only.
struct Operand {
  // A view into the caller's arguments; what the result keeps of it is copied into a std::string.
  std::string_view text;
  bool may_assign;
};

struct Gathered {
  CommandLine line;
  std::vector<Operand> operands;
  // --get's NAME: the first operand after it.
  std::size_t name_at = 0;
  // Kept as written until all options are read, since --format may stand before the command it
  // goes with. "--format=" gives an empty text, which counts as given and is then refused.
  std::optional<std::string_view> format;
};

bool IsCommandOption(std::string_view argument) {
  return argument == "--check" || argument == "--get" || argument == "--set";
}

// For options that IsCommandOption accepts only: anything else would come out as kSet.
Command CommandOf(std::string_view option) {
  if (option == "--check") return Command::kCheck;
  return option == "--get" ? Command::kGet : Command::kSet;
}

// Takes one option into `gathered`; answers what is wrong with it.
std::optional<std::string> TakeOption(Gathered& gathered, std::string_view argument) {
  CommandLine& line = gathered.line;
  if (IsCommandOption(argument)) {
    // Tested before the line below, which would also catch a repeated option but with a less exact
    // message.
    if (line.command == CommandOf(argument)) return Quoted(argument) + " is given twice";
    if (line.command != Command::kEdit) return "one of --check, --get and --set only";
    line.command = CommandOf(argument);
    // The next operand to be added will have this index. In "DIR --get color" one operand is
    // already there, so name_at is 1 and picks "color", leaving DIR as the place.
    gathered.name_at = gathered.operands.size();
  } else if (argument == "--strict") {
    if (line.strict) return "'--strict' is given twice";
    line.strict = true;
  } else if (argument.starts_with("--format=")) {
    if (gathered.format) return "'--format' is given twice";
    // The 9 is the length of "--format=".
    gathered.format = argument.substr(9);
  } else if (argument == "--help" || argument == "-h" || argument == "--version") {
    // ParseCommandLine has already answered these when they are the sole argument, so here there
    // is at least one more.
    return Quoted(argument) + " goes alone";
  } else {
    return "unknown option " + Quoted(argument);
  }
  return std::nullopt;
}

// Runs without a --format too, because --strict is checked here against the final command. When no
// format is given, the default kText stays.
std::optional<std::string> SetFormat(CommandLine& line, std::optional<std::string_view> format) {
  if (line.strict && line.command != Command::kCheck) return "'--strict' goes with --check only";
  if (!format) return std::nullopt;
  const bool check = line.command == Command::kCheck;
  // Editing and --set match none of these branches, so with them every --format is refused, even
  // "text".
  if (*format == "text" && (check || line.command == Command::kGet)) {
    line.format = OutputFormat::kText;
  } else if (*format == "lines" && check) {
    line.format = OutputFormat::kLines;
  } else if (*format == "json" && (check || line.command == Command::kGet)) {
    line.format = OutputFormat::kJson;
  } else {
    return "'--format=" + std::string(*format) + "' does not go with this command";
  }
  return std::nullopt;
}

std::string UnknownName(std::string_view name) {
  return "unknown setting " + Quoted(name) + "; the names are " + SettingNames();
}

// The place is an optional, so even an empty operand counts as given and a second one is refused.
std::optional<std::string> SetPlace(CommandLine& line, std::string_view operand) {
  if (line.directory) return "one DIRECTORY only, not also " + Quoted(operand);
  line.directory = std::string(operand);
  return std::nullopt;
}

std::optional<std::string> TakeAssignment(CommandLine& line, std::string_view operand) {
  // The caller has made sure there is a "=". The split is at the first one: "message=a=b" sets
  // message to "a=b", and "message=" sets it to an empty text.
  const std::size_t equals = operand.find('=');
  const std::string_view name = operand.substr(0, equals);
  const Setting* setting = FindSetting(name);
  if (setting == nullptr) return UnknownName(name);
  // A name given twice adds two entries; they are neither merged nor refused here.
  line.assignments.push_back({setting, std::string(operand.substr(equals + 1))});
  return std::nullopt;
}

// The operands by the command: --get's NAME, --set's NAME=VALUE
// arguments, and one place.
std::optional<std::string> SortOperands(CommandLine& line, const Gathered& gathered) {
  const std::vector<Operand>& operands = gathered.operands;
  if (line.command == Command::kGet) {
    // Happens when no operand follows --get, even if some stand before it: "DIR --get" has one
    // operand and name_at 1.
    if (gathered.name_at >= operands.size()) return "--get needs a NAME";
    line.setting = FindSetting(operands[gathered.name_at].text);
    if (line.setting == nullptr) return UnknownName(operands[gathered.name_at].text);
  }
  for (std::size_t i = 0; i < operands.size(); ++i) {
    const Operand& operand = operands[i];
    // The NAME has been looked up above; without this skip it would be taken for the place as
    // well.
    if (line.command == Command::kGet && i == gathered.name_at) continue;
    // An operand of --set without "=" is the place, and so is one with "=" after "--", where
    // may_assign is false.
    const bool assigns = line.command == Command::kSet && operand.may_assign &&
                         operand.text.find('=') != std::string_view::npos;
    const std::optional<std::string> problem =
        assigns ? TakeAssignment(line, operand.text) : SetPlace(line, operand.text);
    if (problem) return problem;
  }
  // Known only after the loop, so a wrong name or a second place is reported first.
  if (line.command == Command::kSet && line.assignments.empty()) return "--set needs NAME=VALUE";
  return std::nullopt;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments) {
  // Only as the sole argument; in company TakeOption refuses them.
  if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h"))
    return Only(Command::kHelp);
  if (arguments.size() == 1 && arguments[0] == "--version") return Only(Command::kVersion);
  Gathered gathered;
  bool options_ended = false;
  for (const std::string_view argument : arguments) {
    // A lone "-" is an operand, as its size is 1. After "--" this test fails for all arguments, so
    // a second "--" is an operand too.
    if (!options_ended && argument.size() > 1 && argument.starts_with('-')) {
      if (argument == "--") {
        options_ended = true;
      } else if (const std::optional<std::string> problem = TakeOption(gathered, argument)) {
        return Wrong(*problem);
      }
    } else {
      gathered.operands.push_back({argument, !options_ended});
    }
  }
  CommandLine& line = gathered.line;
  // Both steps need the final command, so they follow the loop; a format problem is reported
  // before one with the operands.
  if (std::optional<std::string> problem = SetFormat(line, gathered.format)) return Wrong(*problem);
  if (std::optional<std::string> problem = SortOperands(line, gathered)) return Wrong(*problem);
  return line;
}

const char* UsageText() {
  return kUsage;
}

std::string HelpText() {
  return std::string(kUsage) + kAbout;
}

// Goes through kSettings in the table's order, so a setting added there appears in the message by
// itself.
std::string SettingNames() {
  std::string names;
  for (const Setting& setting : kSettings) {
    if (!names.empty()) names += ", ";
    names += setting.script_name;
  }
  return names;
}

}  // namespace zv
