#pragma once
// What start-up found out about the terminal, and the dialect its keys are
// read in.
#include "platform/pc_facts.h"
#include "terminal/charset/charset.h"
#include "terminal/decoder/key_decoder.h"
#include "terminal/presenter/colours.h"

namespace zv::terminal {

// What start-up found out about the terminal.
struct TerminalTraits {
  int columns = platform::kScreenColumns;
  int rows = 24;
  ColourDepth colours = ColourDepth::kEight;
  bool linux_console = false;  // TERM=linux: its own cursor and bell codes
  bool xterm_family = false;   // xterm and what claims to be it
  bool inside_tmux = false;    // $TMUX set: the terminal outside is another
  bool inside_screen = false;  // $STY set, not inside tmux: GNU screen, likewise
  bool mouse = false;          // xterm mouse reporting may be asked for
  bool cursor_styles = false;  // DECSCUSR sets the cursor's shape
  // ESC TAB is its Shift+Tab (terminfo "kcbt", the Linux console's).
  bool escape_tab_is_shift_tab = false;
  bool meta_bit = false;              // ZORVCFG_META=8bit: Alt sets the eighth bit
  Charset charset = Charset::Utf8();  // from the locale
};

inline KeyDialect DialectOf(const TerminalTraits& traits) {
  return {traits.charset, traits.escape_tab_is_shift_tab, traits.meta_bit};
}

}  // namespace zv::terminal
