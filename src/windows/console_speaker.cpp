/*
 * Sound only notes a tone; the next Delay presents the screen, then plays it once.
 */
#include "windows/console_speaker.h"

namespace zv::windows {

void ConsoleSpeaker::Sound(uint16_t hertz) {
  if (sounding_) return;
  sounding_ = true;
  tone_ = hertz;
}

void ConsoleSpeaker::Delay(uint16_t milliseconds) {
  presenter_.Present();
  const uint16_t tone = tone_;
  tone_ = 0;
  if (tone != 0) {
    // Beep itself lasts the whole time, so only the bell and silence need the Pause below.
    if (Beep(tone, milliseconds)) return session_.EndIfAsked();
    DWORD written = 0;
    WriteConsoleW(session_.Output(), L"\a", 1, &written, nullptr);
  }
  session_.Pause(milliseconds);
}

}  // namespace zv::windows
