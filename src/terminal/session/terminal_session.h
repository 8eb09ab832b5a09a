#pragma once
// The controlling terminal while the editor runs: raw mode, the alternate
// screen, signal handling and the restore that every way out performs.
// One session per process; the video, keyboard and mouse stand-ins of this
// folder all work through it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/pc_facts.h"
#include "terminal/charset/charset.h"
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

class TerminalSession {
 public:
  virtual ~TerminalSession() = default;

  virtual const TerminalTraits& Traits() const = 0;
  virtual int InputFd() const = 0;   // the tty, for reading
  virtual int SignalFd() const = 0;  // readable after a signal arrived
  // Acts on the signals that arrived (resize, stop and continue, the ones
  // that end the program) and drains SignalFd.
  virtual void HandleSignals() = 0;
  // The same, without waiting, when a signal is there: for a program that is
  // busy with typed-ahead keys and would otherwise not wait for a while.
  void HandleWaitingSignals();
  // Sends what changed in the cell buffer; called before every wait.
  virtual void Present() = 0;
  // A mode switched on now and off on every way out (mouse reporting).
  virtual void AddMode(std::string_view enable, std::string_view disable) = 0;
  // Sends bytes to the terminal as they are (the bell, console codes).
  virtual void Send(std::string_view bytes) = 0;
  // Puts the terminal back as it was; safe to call more than once.
  virtual void Restore() = 0;
};

}  // namespace zv::terminal
