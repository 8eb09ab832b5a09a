#pragma once
// What terminfo and the environment say about the terminal, and the traits
// and control strings the session derives from them.
#include <string>

#include "terminal/presenter/line_drawing.h"
#include "terminal/presenter/screen_presenter.h"
#include "terminal/session/terminal_session.h"

namespace zv::terminal {

struct TerminfoAnswers {
  std::string term;                 // $TERM
  int colours = -1;                 // "colors", -1 when absent
  bool cursor_addressing = false;   // "cup"
  bool mouse_key = false;           // "kmous": the terminal reports the mouse
  bool cursor_style = false;        // "Ss": DECSCUSR understood
  std::string back_tab;             // "kcbt": what Shift+Tab sends
  bool inside_tmux = false;         // $TMUX set
  bool inside_screen = false;       // $STY set: GNU screen
  std::string enter_alternate;      // "smcup"
  std::string leave_alternate;      // "rmcup"
  LineDrawingSet line_drawing;      // "smacs", "rmacs", "acsc"
  std::string enable_line_drawing;  // "enacs"
  bool direct_colour = false;       // "RGB" or tmux's "Tc"
  std::string colorterm;            // $COLORTERM
  std::string no_color;             // $NO_COLOR
  std::string colours_setting;      // $ZORVCFG_COLORS: vga, ansi or mono
  std::string meta_setting;         // $ZORVCFG_META: escape or 8bit
};

// Asks terminfo about $TERM for the terminal on `fd`; throws
// TerminalUnusable when the type is unknown or cannot address the cursor.
TerminfoAnswers AskTerminfo(int fd);

TerminalTraits DescribeTerminal(const TerminfoAnswers& answers);

CursorCodes CursorCodesFor(const TerminalTraits& traits);

// Alternate screen on and off: terminfo's strings, or xterm's private mode.
std::string EnterAlternateScreen(const TerminfoAnswers& answers);
std::string LeaveAlternateScreen(const TerminfoAnswers& answers);

}  // namespace zv::terminal
