#pragma once
// The PC speaker on the console: the run time's delay shows the screen
// first, then a tone sounds through Beep for the delay's length, or the
// console's bell where Beep cannot sound; a delay without a tone waits, and
// a control event cuts it short.
#include <cstdint>

#include "platform/speaker.h"
#include "windows/console_presenter.h"
#include "windows/console_session.h"

namespace zv::windows {

class ConsoleSpeaker : public platform::Speaker {
 public:
  ConsoleSpeaker(ConsoleSession& session, ConsolePresenter& presenter)
      : session_(session), presenter_(presenter) {}

  void Sound(uint16_t hertz) override;
  void NoSound() override { sounding_ = false; }
  void Delay(uint16_t milliseconds) override;

 private:
  ConsoleSession& session_;
  ConsolePresenter& presenter_;
  bool sounding_ = false;
  uint16_t tone_ = 0;  // a tone not yet sounded
};

}  // namespace zv::windows
