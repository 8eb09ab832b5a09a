#pragma once
// The mouse driver on the terminal: xterm mouse reports feed the driver
// model. A terminal without mouse reporting has no driver.
#include <string_view>

#include "terminal/input/model_mouse_driver.h"
#include "terminal/input/tty_input.h"
#include "terminal/session/terminal_session.h"

namespace zv::terminal {

// Press and release reports, drags, in the SGR form.
inline constexpr std::string_view kMouseReportingOn = "\x1b[?1000h\x1b[?1002h\x1b[?1006h";
inline constexpr std::string_view kMouseReportingOff = "\x1b[?1006l\x1b[?1002l\x1b[?1000l";

class TerminalMouse : public ModelMouseDriver {
 public:
  // With `signals`, a signal that arrived is acted on at every button read,
  // as at every key question: a held button never holds back an ending.
  TerminalMouse(TtyInput& input, bool reporting, TerminalSession* signals = nullptr)
      : ModelMouseDriver(input.Mouse()), input_(input), reporting_(reporting), signals_(signals) {}

  bool VectorInstalled() override { return reporting_; }
  platform::MouseReading Read() override;

 private:
  TtyInput& input_;
  bool reporting_;
  TerminalSession* signals_;
};

}  // namespace zv::terminal
