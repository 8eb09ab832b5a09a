#pragma once
// What start-up found out about the terminal, and the dialect its keys are
// read in.
#include "platform/pc_facts.h"
#include "terminal/charset/charset.h"
#include "terminal/decoder/key_decoder.h"

namespace zv::terminal {

// What start-up found out about the terminal.
struct TerminalTraits {
  int columns = platform::kScreenColumns;
  int rows = 24;
  int colours = 8;             // 0 on a terminal without colours
  bool linux_console = false;  // TERM=linux: its own cursor and bell codes
  bool xterm_family = false;   // xterm and what claims to be it
  bool mouse = false;          // xterm mouse reporting may be asked for
  bool cursor_styles = false;  // DECSCUSR sets the cursor's shape
  // ESC TAB is its Shift+Tab (terminfo "kcbt", the Linux console's).
  bool escape_tab_is_shift_tab = false;
  Charset charset = Charset::Utf8();  // from the locale
};

inline KeyDialect DialectOf(const TerminalTraits& traits) {
  return {traits.charset, traits.escape_tab_is_shift_tab};
}

}  // namespace zv::terminal
