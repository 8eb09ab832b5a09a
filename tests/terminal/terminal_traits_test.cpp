/*
 * Checks how a terminal's description and the user's colour settings become the traits the program
 * draws by. Tables of rows are turned into TerminfoAnswers, passed to DescribeTerminal and
 * compared field by field; the cursor codes are then derived from the resulting traits. One table
 * varies the terminal, the other holds its name fixed and varies the colour settings. The last
 * test checks which strings enter and leave the alternate screen.
 */
#include <gtest/gtest.h>

#include "terminal/session/terminfo_traits.h"

namespace zv::terminal {
namespace {

// A row leaves out what it expects to be at its default: the GNU screen row names neither mouse
// nor cursor, so it expects false and kNone. The colour depth has no default and is named in every
// row.
struct TraitsCase {
  const char* name;
  TerminfoAnswers answers;
  ColourDepth colours;
  bool linux_console = false;
  bool mouse = false;
  CursorCodes cursor = CursorCodes::kNone;
  bool escape_tab_is_shift_tab = false;
  bool inside_tmux = false;
  bool inside_screen = false;
};

// The few answers that differ between rows. Designated initialisers must follow the order of
// declaration, so moving a field here means reordering the rows too.
struct Terminfo {
  const char* term;
  // A count of -1 stands for an entry without colours; the vt100 row relies on it to get kNone.
  int colours = -1;
  bool kmous = false;
  bool ss = false;
  bool tmux = false;
  bool screen = false;
  // The back tab key, CSI Z unless a row says otherwise. The Linux console row gives ESC TAB, and
  // that row expects escape_tab_is_shift_tab.
  const char* kcbt = "\x1b[Z";
};

// Fills only what a terminal entry and the multiplexer flags supply. COLORTERM, NO_COLOR, the
// colour setting and the alternate screen strings keep the defaults of TerminfoAnswers, so tests
// that need them set them on the result.
TerminfoAnswers Answers(const Terminfo& t) {
  TerminfoAnswers answers;
  answers.term = t.term;
  answers.colours = t.colours;
  answers.cursor_addressing = true;
  answers.mouse_key = t.kmous;
  answers.cursor_style = t.ss;
  answers.inside_tmux = t.tmux;
  answers.inside_screen = t.screen;
  answers.back_tab = t.kcbt;
  return answers;
}

// A count of 8 alone does not settle the depth: a bare xterm gets kSixteen, screen or an xterm
// under tmux gets kEight, and linux gets kEightBrightBold. Cursor styles are likewise granted to
// xterm by name without ss, while tmux-256color has them only in the row that sets ss. With both
// multiplexer flags set, tmux wins: the mouse stays on and inside_screen is expected to be false.
TEST(TerminalTraits, FromTerminfoAndTerm) {
  const TraitsCase cases[] = {
      {.name = "xterm says 8 but has 16",
       .answers = Answers({.term = "xterm", .colours = 8, .kmous = true}),
       .colours = ColourDepth::kSixteen,
       .mouse = true,
       .cursor = CursorCodes::kDecscusr},
      {.name = "xterm under tmux is taken at its word",
       .answers = Answers({.term = "xterm", .colours = 8, .kmous = true, .tmux = true}),
       .colours = ColourDepth::kEight,
       .mouse = true,
       .cursor = CursorCodes::kDecscusr,
       .inside_tmux = true},
      {.name = "256 colours take the nearest to the VGA's",
       .answers = Answers({.term = "xterm-256color", .colours = 256, .kmous = true}),
       .colours = ColourDepth::k256,
       .mouse = true,
       .cursor = CursorCodes::kDecscusr},
      {.name = "tmux with cursor styles",
       .answers = Answers({.term = "tmux-256color", .colours = 256, .kmous = true, .ss = true}),
       .colours = ColourDepth::k256,
       .mouse = true,
       .cursor = CursorCodes::kDecscusr},
      {.name = "screen: 8 colours, no styles",
       .answers = Answers({.term = "screen", .colours = 8, .kmous = true}),
       .colours = ColourDepth::kEight,
       .mouse = true},
      {.name = "GNU screen: no mouse, so that one Escape acts",
       .answers = Answers({.term = "screen", .colours = 8, .kmous = true, .screen = true}),
       .colours = ColourDepth::kEight,
       .inside_screen = true},
      {.name = "tmux started inside GNU screen keeps the mouse",
       .answers = Answers(
           {.term = "tmux-256color", .colours = 256, .kmous = true, .tmux = true, .screen = true}),
       .colours = ColourDepth::k256,
       .mouse = true,
       .inside_tmux = true},
      {.name = "Linux console: its own cursor codes, ESC TAB for Shift+Tab",
       .answers = Answers({.term = "linux", .colours = 8, .kcbt = "\x1b\t"}),
       .colours = ColourDepth::kEightBrightBold,
       .linux_console = true,
       .cursor = CursorCodes::kLinuxConsole,
       .escape_tab_is_shift_tab = true},
      {.name = "vt100 has no colours",
       .answers = Answers({.term = "vt100", .kcbt = ""}),
       .colours = ColourDepth::kNone},
  };
  for (const auto& c : cases) {
    const TerminalTraits traits = DescribeTerminal(c.answers);
    EXPECT_EQ(traits.colours, c.colours) << c.name;
    EXPECT_EQ(traits.linux_console, c.linux_console) << c.name;
    EXPECT_EQ(traits.mouse, c.mouse) << c.name;
    // The codes are no field of the traits compared here but are worked out from them, so this
    // also checks that the traits carry enough to choose.
    EXPECT_EQ(CursorCodesFor(traits), c.cursor) << c.name;
    EXPECT_EQ(traits.escape_tab_is_shift_tab, c.escape_tab_is_shift_tab) << c.name;
    EXPECT_EQ(traits.inside_tmux, c.inside_tmux) << c.name;
    EXPECT_EQ(traits.inside_screen, c.inside_screen) << c.name;
  }
}

// COLORTERM, terminfo's RGB, ZORVCFG_COLORS and NO_COLOR over the colour
// count.
TEST(TerminalTraits, ColoursFromTheEnvironment) {
  struct Case {
    const char* name;
    int colours;
    const char* colorterm = "";
    bool rgb = false;
    const char* setting = "";
    const char* no_color = "";
    ColourDepth depth;
  };
  // The rows fix an order of precedence. A known ZORVCFG_COLORS wins over everything, so vga with
  // NO_COLOR set still gives kDirect; NO_COLOR comes next and beats truecolor; then COLORTERM or
  // RGB raises the depth to kDirect; last comes the plain count. The setting is matched by case,
  // so VGA is unknown and 256 colours stay k256.
  const Case cases[] = {
      {.name = "COLORTERM truecolor",
       .colours = 256,
       .colorterm = "truecolor",
       .depth = ColourDepth::kDirect},
      {.name = "COLORTERM 24bit",
       .colours = 8,
       .colorterm = "24bit",
       .depth = ColourDepth::kDirect},
      {.name = "COLORTERM of another kind",
       .colours = 256,
       .colorterm = "yes",
       .depth = ColourDepth::k256},
      {.name = "terminfo RGB", .colours = 256, .rgb = true, .depth = ColourDepth::kDirect},
      {.name = "NO_COLOR",
       .colours = 256,
       .colorterm = "truecolor",
       .no_color = "1",
       .depth = ColourDepth::kNone},
      {.name = "ZORVCFG_COLORS=vga", .colours = 8, .setting = "vga", .depth = ColourDepth::kDirect},
      {.name = "ZORVCFG_COLORS=ansi",
       .colours = 256,
       .colorterm = "truecolor",
       .setting = "ansi",
       .depth = ColourDepth::kSixteen},
      {.name = "ZORVCFG_COLORS=ansi without colours in terminfo",
       .colours = -1,
       .setting = "ansi",
       .depth = ColourDepth::kSixteen},
      {.name = "ZORVCFG_COLORS=mono",
       .colours = 256,
       .setting = "mono",
       .depth = ColourDepth::kNone},
      {.name = "ZORVCFG_COLORS over NO_COLOR",
       .colours = 256,
       .setting = "vga",
       .no_color = "1",
       .depth = ColourDepth::kDirect},
      {.name = "an unknown ZORVCFG_COLORS counts as none",
       .colours = 256,
       .setting = "VGA",
       .depth = ColourDepth::k256},
  };
  for (const auto& c : cases) {
    // One name for all rows, so a different depth can come only from the count and the four values
    // set below.
    TerminfoAnswers answers = Answers({.term = "xterm-256color", .colours = c.colours});
    answers.colorterm = c.colorterm;
    answers.direct_colour = c.rgb;
    answers.colours_setting = c.setting;
    answers.no_color = c.no_color;
    EXPECT_EQ(DescribeTerminal(answers).colours, c.depth) << c.name;
  }
}

TEST(TerminalTraits, AlternateScreenFromTerminfoOrXtermMode) {
  TerminfoAnswers answers = Answers({.term = "vt100"});
  EXPECT_EQ(EnterAlternateScreen(answers), "\x1b[?1049h");
  EXPECT_EQ(LeaveAlternateScreen(answers), "\x1b[?1049l");
  // Mode 47 differs from the 1049 fallback seen above, which shows that the terminal's own strings
  // are returned when it has them.
  answers.enter_alternate = "\x1b[?47h";
  answers.leave_alternate = "\x1b[?47l";
  EXPECT_EQ(EnterAlternateScreen(answers), "\x1b[?47h");
  EXPECT_EQ(LeaveAlternateScreen(answers), "\x1b[?47l");
}

}  // namespace
}  // namespace zv::terminal
