#pragma once
// The two programs measured side by side, the editor and a dialog form
// with the same nine settings, and the script of keys each is given.
#include <string>
#include <vector>

namespace zv::bench {

// What a step of the script is, for the targets that apply to it.
enum class StepKind { kFocusMove, kDigit, kBackspace, kCursorMove };

enum class Key { kTab, kShiftTab, kDown, kUp, kRight, kDigit, kBackspace, kEscape };

// The bytes an xterm sends for `key`; the cursor keys as ESC O when the
// program asked for application cursor keys.
std::string KeyBytes(Key key, bool application_cursor_keys);

struct Contender {
  std::string name;
  std::vector<std::string> argv;
  // Its key for each step of the script, in order.
  std::vector<Key> keys;
};

struct ScriptStep {
  std::string label;
  StepKind kind;
};

// The steps, in order; a contender's keys line up with them.
const std::vector<ScriptStep>& Script();

// The editor, started as it is installed.
Contender Editor(const std::string& program);
// dialog --form with the editor's nine settings and their values.
Contender DialogForm();

// Where a held button is pressed: a cell of the backdrop in both programs.
inline constexpr int kHoldColumn = 2;
inline constexpr int kHoldRow = 24;

}  // namespace zv::bench
