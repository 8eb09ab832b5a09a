#include "terminal/session/terminfo_traits.h"

#include <cstdlib>

#include "terminal/session/terminal_unusable.h"
#include "terminal/session/terminfo_query.h"

namespace zv::terminal {
namespace {

bool StartsWith(const std::string& text, const char* prefix) {
  return text.rfind(prefix, 0) == 0;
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
  return answers;
}

TerminalTraits DescribeTerminal(const TerminfoAnswers& answers) {
  TerminalTraits traits;
  traits.linux_console = answers.term == "linux" || StartsWith(answers.term, "linux-");
  traits.xterm_family = StartsWith(answers.term, "xterm");
  traits.colours = answers.colours >= 16 ? 16 : answers.colours >= 8 ? 8 : 0;
  // xterm and its imitators have the bright colours although their basic
  // entries say 8; under tmux a plain "xterm" is taken at its word.
  if (traits.xterm_family && traits.colours == 8 && !answers.inside_tmux) traits.colours = 16;
  traits.mouse = answers.mouse_key || traits.xterm_family;
  traits.cursor_styles = !traits.linux_console && (traits.xterm_family || answers.cursor_style);
  traits.escape_tab_is_shift_tab = answers.back_tab == "\x1b\t";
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
