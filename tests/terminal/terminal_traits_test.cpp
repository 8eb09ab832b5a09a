#include "terminal/session/terminal_traits.h"

#include <gtest/gtest.h>

namespace zv::terminal {
namespace {

struct TraitsCase {
  const char* name;
  TerminfoAnswers answers;
  int colours;
  bool linux_console;
  bool mouse;
  CursorCodes cursor;
};

TerminfoAnswers Answers(const char* term, int colours, bool kmous = false, bool ss = false,
                        bool tmux = false) {
  TerminfoAnswers answers;
  answers.term = term;
  answers.colours = colours;
  answers.cursor_addressing = true;
  answers.mouse_key = kmous;
  answers.cursor_style = ss;
  answers.inside_tmux = tmux;
  return answers;
}

TEST(TerminalTraits, FromTerminfoAndTerm) {
  const TraitsCase cases[] = {
      {"xterm says 8 but has 16", Answers("xterm", 8, true), 16, false, true,
       CursorCodes::kDecscusr},
      {"xterm under tmux is taken at its word", Answers("xterm", 8, true, false, true), 8, false,
       true, CursorCodes::kDecscusr},
      {"256 colours use the 16", Answers("xterm-256color", 256, true), 16, false, true,
       CursorCodes::kDecscusr},
      {"tmux with cursor styles", Answers("tmux-256color", 256, true, true), 16, false, true,
       CursorCodes::kDecscusr},
      {"screen: 8 colours, no styles", Answers("screen", 8, true), 8, false, true,
       CursorCodes::kNone},
      {"Linux console", Answers("linux", 8), 8, true, false, CursorCodes::kLinuxConsole},
      {"vt100 has no colours", Answers("vt100", -1), 0, false, false, CursorCodes::kNone},
  };
  for (const auto& c : cases) {
    const TerminalTraits traits = DescribeTerminal(c.answers);
    EXPECT_EQ(traits.colours, c.colours) << c.name;
    EXPECT_EQ(traits.linux_console, c.linux_console) << c.name;
    EXPECT_EQ(traits.mouse, c.mouse) << c.name;
    EXPECT_EQ(CursorCodesFor(traits), c.cursor) << c.name;
  }
}

TEST(TerminalTraits, AlternateScreenFromTerminfoOrXtermMode) {
  TerminfoAnswers answers = Answers("vt100", -1);
  EXPECT_EQ(EnterAlternateScreen(answers), "\x1b[?1049h");
  EXPECT_EQ(LeaveAlternateScreen(answers), "\x1b[?1049l");
  answers.enter_alternate = "\x1b[?47h";
  answers.leave_alternate = "\x1b[?47l";
  EXPECT_EQ(EnterAlternateScreen(answers), "\x1b[?47h");
  EXPECT_EQ(LeaveAlternateScreen(answers), "\x1b[?47l");
}

}  // namespace
}  // namespace zv::terminal
