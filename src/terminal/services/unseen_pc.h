#pragma once
// A PC with nobody at it, for the options that run the editor's own field
// code without a terminal: a colour screen of 80 x 25 cells that nobody
// sees, no key ever waiting, no mouse, a silent speaker and a clock that
// stands still; the files are the ones given.
#include "platform/pc.h"
#include "terminal/presenter/terminal_video.h"

namespace zv::terminal {

class UnseenPc {
 public:
  explicit UnseenPc(platform::FileServices& files);
  platform::Pc Services();

 private:
  class NoKeyboard : public platform::KeyboardBios {
   public:
    bool KeyWaiting(bool) override { return false; }
    platform::BiosKey ReadKey(bool) override { return {}; }
    uint8_t ShiftState() override { return 0; }
    uint8_t EnhancedKeyboardByte() override { return 0; }
  };
  class StillClock : public platform::TickCounter {
   public:
    uint32_t Ticks() override { return 0; }
  };
  class NoMouse : public platform::MouseDriver {
   public:
    bool VectorInstalled() override { return false; }
    platform::MouseResetAnswer Reset() override { return {}; }
    void ShowPointer() override {}
    void HidePointer() override {}
    platform::MouseReading Read() override { return {}; }
    void SetPosition(uint16_t, uint16_t) override {}
    platform::ButtonCount Presses(uint16_t) override { return {}; }
    platform::ButtonCount Releases(uint16_t) override { return {}; }
  };
  class SilentSpeaker : public platform::Speaker {
   public:
    void Sound(uint16_t) override {}
    void NoSound() override {}
    void Delay(uint16_t) override {}
  };
  class NoWait : public platform::InputWait {
   public:
    void WaitForInput() override {}
  };

  TerminalVideo video_;
  NoKeyboard keyboard_;
  StillClock ticks_;
  NoMouse mouse_;
  SilentSpeaker speaker_;
  NoWait wait_;
  platform::FileServices& files_;
};

}  // namespace zv::terminal
