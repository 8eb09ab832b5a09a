#pragma once
// The keyboard BIOS on the terminal: keys come from the decoder, the shift
// state is the modifiers of the key last taken, joined on the Linux console
// by the live state of its keyboard (there Shift or Ctrl with an arrow
// sends the plain sequence).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/input_wait.h"
#include "platform/keyboard_bios.h"
#include "platform/pc_facts.h"
#include "terminal/input/tty_input.h"
#include "terminal/session/terminal_session.h"

namespace zv::terminal {

// xterm's metaSendsEscape (1036) and altSendsEscape (1039): Alt with a key
// sends ESC and the key instead of the key with its eighth bit set, which
// UTF-8 makes a foreign letter. The user's settings are saved first and put
// back at the end (where the terminal cannot save them, both end up off, as
// xterm has them by default).
inline constexpr std::string_view kEscapeForAltOn = "\x1b[?1036;1039s\x1b[?1036h\x1b[?1039h";
inline constexpr std::string_view kEscapeForAltOff = "\x1b[?1039l\x1b[?1036l\x1b[?1036;1039r";

// Inside tmux or GNU screen the Alt request reaches the multiplexer, which
// keeps it, while Alt is the outer terminal's to send: it also goes to that
// terminal wrapped for passing through. tmux passes on DCS tmux; with each
// ESC doubled where its allow-passthrough option is on, and drops it
// otherwise; screen passes on any device control string.
std::string ThroughTmux(std::string_view request);
std::string ThroughScreen(std::string_view request);

// xterm's bracketed paste (2004): a paste comes between CSI 200 ~ and
// CSI 201 ~, so it can be told from typing.
inline constexpr std::string_view kBracketedPasteOn = "\x1b[?2004h";
inline constexpr std::string_view kBracketedPasteOff = "\x1b[?2004l";

class TerminalKeyboard : public platform::KeyboardBios {
 public:
  // The keyboard's live shift-state bits; empty where the terminal has none.
  using LiveShift = std::function<uint8_t()>;

  // With `signals`, a signal that arrived is acted on at every key question,
  // so keys typed ahead never hold back an ending or a resize.
  TerminalKeyboard(TtyInput& input, platform::InputWait& wait, LiveShift live_shift = {},
                   TerminalSession* signals = nullptr);

  // Takes in what the terminal sent: asked before and after the mouse
  // questions of a key reader's pass, never among them.
  bool KeyWaiting(bool enhanced) override;
  // Waits (the screen presented first) until a key comes.
  platform::BiosKey ReadKey(bool enhanced) override;
  uint8_t ShiftState() override;
  uint8_t EnhancedKeyboardByte() override { return platform::kEnhancedKeyboardFlag; }
  bool LastKeyPasted() override { return last_pasted_; }

 private:
  uint8_t Live() const { return live_shift_ ? live_shift_() : 0; }

  void TakeIn();

  TtyInput& input_;
  platform::InputWait& wait_;
  LiveShift live_shift_;
  TerminalSession* signals_;
  uint8_t last_shift_ = 0;
  bool last_pasted_ = false;
};

}  // namespace zv::terminal
