#include "terminal/session/terminfo_traits.h"

#include <cstdlib>

#include "terminal/session/terminal_unusable.h"
#include "terminal/session/terminfo_query.h"

namespace zv::terminal {
namespace {

bool StartsWith(const std::string& text, const char* prefix) {
  return text.rfind(prefix, 0) == 0;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? "" : value;
}

// What terminfo's colour count gives: sixteen, eight or none. xterm and its
// imitators have the bright colours although their basic entries say 8;
// under tmux a plain "xterm" is taken at its word.
ColourDepth AnsiDepth(const TerminfoAnswers& answers, const TerminalTraits& traits) {
  if (answers.colours >= 16) return ColourDepth::kSixteen;
  if (answers.colours < 8) return ColourDepth::kNone;
  if (traits.xterm_family && !answers.inside_tmux) return ColourDepth::kSixteen;
  return traits.linux_console ? ColourDepth::kEightBrightBold : ColourDepth::kEight;
}

// ZORVCFG_COLORS first, then NO_COLOR, then what the terminal says: direct
// colour where COLORTERM or terminfo tells of it, 256 where terminfo counts
// them. An unknown ZORVCFG_COLORS counts as none.
ColourDepth ChooseColours(const TerminfoAnswers& answers, const TerminalTraits& traits) {
  const ColourDepth ansi = AnsiDepth(answers, traits);
  if (answers.colours_setting == "vga") return ColourDepth::kDirect;
  if (answers.colours_setting == "ansi") return HasColour(ansi) ? ansi : ColourDepth::kSixteen;
  if (answers.colours_setting == "mono" || !answers.no_color.empty()) return ColourDepth::kNone;
  if (answers.colorterm == "truecolor" || answers.colorterm == "24bit" || answers.direct_colour)
    return ColourDepth::kDirect;
  return answers.colours >= 256 ? ColourDepth::k256 : ansi;
}

}  // namespace

TerminfoAnswers AskTerminfo(int fd) {
  TerminfoAnswers answers;
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') {
    throw TerminalUnusable("zorvcfg: TERM is not set, so the terminal type is unknown");
  }
  answers.term = term;
  if (!LoadTerminfo(answers.term, fd)) {
    throw TerminalUnusable("zorvcfg: unknown terminal type '" + answers.term + "'");
  }
  answers.cursor_addressing = TerminfoString("cup").has_value();
  if (!answers.cursor_addressing) {
    throw TerminalUnusable("zorvcfg: terminal type '" + answers.term +
                           "' cannot position the cursor");
  }
  answers.colours = TerminfoNumber("colors");
  answers.mouse_key = TerminfoString("kmous").has_value();
  answers.cursor_style = TerminfoString("Ss").has_value();
  answers.back_tab = TerminfoString("kcbt").value_or("");
  answers.enter_alternate = TerminfoString("smcup").value_or("");
  answers.leave_alternate = TerminfoString("rmcup").value_or("");
  answers.line_drawing = {TerminfoString("smacs").value_or(""),
                          TerminfoString("rmacs").value_or(""),
                          TerminfoString("acsc").value_or("")};
  answers.enable_line_drawing = TerminfoString("enacs").value_or("");
  answers.inside_tmux = std::getenv("TMUX") != nullptr;
  answers.inside_screen = std::getenv("STY") != nullptr;
  answers.direct_colour = TerminfoFlag("RGB") || TerminfoFlag("Tc");
  answers.colorterm = Environment("COLORTERM");
  answers.no_color = Environment("NO_COLOR");
  answers.colours_setting = Environment("ZORVCFG_COLORS");
  answers.meta_setting = Environment("ZORVCFG_META");
  return answers;
}

TerminalTraits DescribeTerminal(const TerminfoAnswers& answers) {
  TerminalTraits traits;
  traits.linux_console = answers.term == "linux" || StartsWith(answers.term, "linux-");
  traits.xterm_family = StartsWith(answers.term, "xterm");
  traits.inside_tmux = answers.inside_tmux;
  traits.inside_screen = answers.inside_screen && !answers.inside_tmux;
  traits.colours = ChooseColours(answers, traits);
  // GNU screen holds a lone Escape back until the next key while mouse
  // reporting is on, so there the mouse stays off and Escape acts at once.
  traits.mouse = (answers.mouse_key || traits.xterm_family) && !traits.inside_screen;
  traits.cursor_styles = !traits.linux_console && (traits.xterm_family || answers.cursor_style);
  traits.escape_tab_is_shift_tab = answers.back_tab == "\x1b\t";
  traits.meta_bit = answers.meta_setting == "8bit";
  return traits;
}

CursorCodes CursorCodesFor(const TerminalTraits& traits) {
  if (traits.linux_console) return CursorCodes::kLinuxConsole;
  return traits.cursor_styles ? CursorCodes::kDecscusr : CursorCodes::kNone;
}

std::string EnterAlternateScreen(const TerminfoAnswers& answers) {
  return answers.enter_alternate.empty() ? "\x1b[?1049h" : answers.enter_alternate;
}

std::string LeaveAlternateScreen(const TerminfoAnswers& answers) {
  return answers.leave_alternate.empty() ? "\x1b[?1049l" : answers.leave_alternate;
}

}  // namespace zv::terminal
