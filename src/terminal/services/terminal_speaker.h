#pragma once
// The PC speaker on a terminal: a tone is the terminal's bell, and the
// run time's delay shows the screen first and then sleeps, so a beep blocks
// for its length as it did on the PC.
#include <cstdint>
#include <functional>

#include "platform/speaker.h"
#include "terminal/session/terminal_session.h"

namespace zv::terminal {

void SleepMilliseconds(uint16_t milliseconds);

class TerminalSpeaker : public platform::Speaker {
 public:
  using Sleeper = std::function<void(uint16_t)>;
  TerminalSpeaker(TerminalSession& session, Sleeper sleep = SleepMilliseconds);

  // One bell per tone; the Linux console rings it at the tone's pitch for
  // the beep's 100 ms and then gets its own bell back.
  void Sound(uint16_t hertz) override;
  void NoSound() override { sounding_ = false; }
  void Delay(uint16_t milliseconds) override;

 private:
  TerminalSession& session_;
  Sleeper sleep_;
  bool sounding_ = false;
};

}  // namespace zv::terminal
