/*
 * Supplies what both programs are driven with: the bytes of a key, the shared script of steps, and
 * a command line and key list for each program. Script steps and keys are matched by index alone,
 * so the two key lists and Script() must keep the same length and order. The dialog form is
 * generated from the settings table, whereas the editor is started without arguments.
 */
#include "pty/contenders.h"

#include <string_view>

namespace zv::bench {
namespace {

struct Setting {
  std::string_view label;
  std::string_view value;
  int width;
};

// The order matters to the script: from the path field the first move lands on "Games per day",
// and the last two steps reach the "10" below it and move inside it. The number of rows is
// repeated as the "9" in DialogForm.
constexpr Setting kSettings[] = {
    {"Path to drop file", "C:\\BBS\\", 36},
    {"Games per day", "2", 2},
    {"maX games per day", "10", 2},
    {"Number of Rounds", "5", 2},
    {"Number of Make-up days", "2", 2},
    {"Primary Color", "4", 1},
    {"Card Back color", "1", 1},
    {"Card back mEssage", "ZOR", 3},
    {"Keep Log file?", "N", 1},
};

// The longest label has 22 characters and starts in column 1, so values starting here leave two
// blank columns after it.
constexpr int kValueColumn = 25;

}  // namespace

std::string KeyBytes(Key key, bool application_cursor_keys) {
  const std::string cursor = application_cursor_keys ? "\x1bO" : "\x1b[";
  switch (key) {
    case Key::kTab:
      return "\t";
    case Key::kShiftTab:
      return "\x1b[Z";
    case Key::kDown:
      return cursor + "B";
    case Key::kUp:
      return cursor + "A";
    case Key::kRight:
      return cursor + "C";
    case Key::kDigit:
      return "3";
    case Key::kBackspace:
      return "\x7f";
    case Key::kEscape:
      break;
  }
  return "\x1b";
}

const std::vector<ScriptStep>& Script() {
  static const std::vector<ScriptStep> steps = {
      {"Tab from the path field", StepKind::kFocusMove},
      {"typing a digit", StepKind::kDigit},
      {"Backspace", StepKind::kBackspace},
      {"Tab between two ## fields", StepKind::kFocusMove},
      {"Shift+Tab", StepKind::kFocusMove},
      {"Right (in the emptied field)", StepKind::kCursorMove},
      {"Tab again", StepKind::kFocusMove},
      {"Right (in \"10\")", StepKind::kCursorMove},
  };
  return steps;
}

Contender Editor(const std::string& program) {
  return {"zorvcfg",
          {program},
          {Key::kTab, Key::kDigit, Key::kBackspace, Key::kTab, Key::kShiftTab, Key::kRight,
           Key::kTab, Key::kRight}};
}

// dialog moves between fields with the arrow keys (its Tab goes to the
// buttons). It refuses a character that would fill a field's last column,
// so each field is one column wider than its longest value.
Contender DialogForm() {
  Contender dialog{"dialog",
                   {"dialog", "--backtitle", "Zorvane configuration module", "--title", "Zorvane",
                    "--form", "Tab, arrows or mouse to move", "20", "70", "9"},
                   {Key::kDown, Key::kDigit, Key::kBackspace, Key::kDown, Key::kUp, Key::kRight,
                    Key::kDown, Key::kRight}};
  int row = 1;
  for (const Setting& setting : kSettings) {
    const std::string y = std::to_string(row++);
    // The second row, for example, becomes "Games per day" 2 1 "2" 2 25 3 2: label and its
    // position, value and its position, a field 3 columns wide, and at most 2 characters of input.
    dialog.argv.insert(dialog.argv.end(),
                       {std::string(setting.label), y, "1", std::string(setting.value), y,
                        std::to_string(kValueColumn), std::to_string(setting.width + 1),
                        std::to_string(setting.width)});
  }
  return dialog;
}

}  // namespace zv::bench
