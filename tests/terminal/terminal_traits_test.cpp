#include <gtest/gtest.h>

#include "terminal/session/terminfo_traits.h"

namespace zv::terminal {
namespace {

struct TraitsCase {
  const char* name;
  TerminfoAnswers answers;
  int colours;
  bool linux_console = false;
  bool mouse = false;
  CursorCodes cursor = CursorCodes::kNone;
  bool escape_tab_is_shift_tab = false;
};

struct Terminfo {
  const char* term;
  int colours = -1;
  bool kmous = false;
  bool ss = false;
  bool tmux = false;
  const char* kcbt = "\x1b[Z";
};

TerminfoAnswers Answers(const Terminfo& t) {
  TerminfoAnswers answers;
  answers.term = t.term;
  answers.colours = t.colours;
  answers.cursor_addressing = true;
  answers.mouse_key = t.kmous;
  answers.cursor_style = t.ss;
  answers.inside_tmux = t.tmux;
  answers.back_tab = t.kcbt;
  return answers;
}

TEST(TerminalTraits, FromTerminfoAndTerm) {
  const TraitsCase cases[] = {
      {.name = "xterm says 8 but has 16",
       .answers = Answers({.term = "xterm", .colours = 8, .kmous = true}),
       .colours = 16,
       .mouse = true,
       .cursor = CursorCodes::kDecscusr},
      {.name = "xterm under tmux is taken at its word",
       .answers = Answers({.term = "xterm", .colours = 8, .kmous = true, .tmux = true}),
       .colours = 8,
       .mouse = true,
       .cursor = CursorCodes::kDecscusr},
      {.name = "256 colours use the 16",
       .answers = Answers({.term = "xterm-256color", .colours = 256, .kmous = true}),
       .colours = 16,
       .mouse = true,
       .cursor = CursorCodes::kDecscusr},
      {.name = "tmux with cursor styles",
       .answers = Answers({.term = "tmux-256color", .colours = 256, .kmous = true, .ss = true}),
       .colours = 16,
       .mouse = true,
       .cursor = CursorCodes::kDecscusr},
      {.name = "screen: 8 colours, no styles",
       .answers = Answers({.term = "screen", .colours = 8, .kmous = true}),
       .colours = 8,
       .mouse = true},
      {.name = "Linux console: its own cursor codes, ESC TAB for Shift+Tab",
       .answers = Answers({.term = "linux", .colours = 8, .kcbt = "\x1b\t"}),
       .colours = 8,
       .linux_console = true,
       .cursor = CursorCodes::kLinuxConsole,
       .escape_tab_is_shift_tab = true},
      {.name = "vt100 has no colours",
       .answers = Answers({.term = "vt100", .kcbt = ""}),
       .colours = 0},
  };
  for (const auto& c : cases) {
    const TerminalTraits traits = DescribeTerminal(c.answers);
    EXPECT_EQ(traits.colours, c.colours) << c.name;
    EXPECT_EQ(traits.linux_console, c.linux_console) << c.name;
    EXPECT_EQ(traits.mouse, c.mouse) << c.name;
    EXPECT_EQ(CursorCodesFor(traits), c.cursor) << c.name;
    EXPECT_EQ(traits.escape_tab_is_shift_tab, c.escape_tab_is_shift_tab) << c.name;
  }
}

TEST(TerminalTraits, AlternateScreenFromTerminfoOrXtermMode) {
  TerminfoAnswers answers = Answers({.term = "vt100"});
  EXPECT_EQ(EnterAlternateScreen(answers), "\x1b[?1049h");
  EXPECT_EQ(LeaveAlternateScreen(answers), "\x1b[?1049l");
  answers.enter_alternate = "\x1b[?47h";
  answers.leave_alternate = "\x1b[?47l";
  EXPECT_EQ(EnterAlternateScreen(answers), "\x1b[?47h");
  EXPECT_EQ(LeaveAlternateScreen(answers), "\x1b[?47l");
}

}  // namespace
}  // namespace zv::terminal
