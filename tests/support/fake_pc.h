#pragma once
// A whole fake PC: every platform service in memory, with a virtual clock.
#include "platform/pc.h"
#include "support/fake_clock.h"
#include "support/fake_files.h"
#include "support/fake_keyboard.h"
#include "support/fake_mouse.h"
#include "support/fake_video.h"

namespace zv::test {

struct FakePc {
  explicit FakePc(uint8_t rows = 25, bool mouse_installed = true)
      : video(rows), keyboard(clock), mouse(mouse_installed), speaker(clock) {}

  platform::Pc Services() { return {video, keyboard, clock, mouse, speaker, clock, files}; }

  FakeClock clock;
  FakeVideo video;
  FakeKeyboard keyboard;
  FakeMouse mouse;
  FakeSpeaker speaker;
  FakeFiles files;
};

}  // namespace zv::test
