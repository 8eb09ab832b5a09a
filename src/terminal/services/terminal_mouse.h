#pragma once
// The mouse driver on the terminal: xterm mouse reports feed the driver
// model. The terminal draws its own pointer, so show and hide draw nothing.
// A terminal without mouse reporting has no driver.
#include <string_view>

#include "platform/mouse_driver.h"
#include "terminal/input/tty_input.h"
#include "terminal/session/terminal_session.h"

namespace zv::terminal {

// Press and release reports, drags, in the SGR form.
inline constexpr std::string_view kMouseReportingOn = "\x1b[?1000h\x1b[?1002h\x1b[?1006h";
inline constexpr std::string_view kMouseReportingOff = "\x1b[?1006l\x1b[?1002l\x1b[?1000l";

class TerminalMouse : public platform::MouseDriver {
 public:
  static constexpr uint16_t kButtons = 3;

  // With `signals`, a signal that arrived is acted on at every button read,
  // as at every key question: a held button never holds back an ending.
  TerminalMouse(TtyInput& input, bool reporting, TerminalSession* signals = nullptr)
      : input_(input), reporting_(reporting), signals_(signals) {}

  bool VectorInstalled() override { return reporting_; }
  platform::MouseResetAnswer Reset() override;
  void ShowPointer() override {}
  void HidePointer() override {}
  platform::MouseReading Read() override;
  // Takes in nothing: the screen writer asks it between passes.
  platform::MouseReading ReadPosition() override { return input_.Mouse().Position(); }
  void SetPosition(uint16_t x, uint16_t y) override { input_.Mouse().SetPosition(x, y); }
  platform::ButtonCount Presses(uint16_t button) override { return input_.Mouse().Presses(button); }
  platform::ButtonCount Releases(uint16_t button) override {
    return input_.Mouse().Releases(button);
  }

 private:
  TtyInput& input_;
  bool reporting_;
  TerminalSession* signals_;
};

}  // namespace zv::terminal
