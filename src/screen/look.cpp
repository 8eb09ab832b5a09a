/*
 * Holds the default colours and sounds the warning beep through a speaker that is borrowed, not
 * owned. BindBeep must come first, as Beep and Delay do nothing without a speaker.
 */
#include "screen/look.h"

#include "input/key_input.h"

namespace zv {

ColorScheme* Look = nullptr;

namespace {

platform::Speaker* BeepSpeaker = nullptr;
constexpr uint16_t kBeepHertz = 2000;
constexpr uint16_t kBeepMilliseconds = 100;

}  // namespace

// In 0x1F the background is 1 and the foreground 15; monochrome selection, 0x70, is reversed: 0 on
// 7.
ColorScheme::ColorScheme(bool color_on)
    : FrameAttr(color_on ? 0x1F : 0x07),
      TitleAttr(color_on ? 0x1E : 0x0F),
      TextAttr(color_on ? 0x1F : 0x07),
      HighlightAttr(color_on ? 0x1C : 0x0F),
      SelectedAttr(color_on ? 0x71 : 0x70),
      InactiveAttr(color_on ? 0x17 : 0x07) {}

void BindBeep(platform::Speaker& speaker) {
  BeepSpeaker = &speaker;
}

void UnbindBeep() {
  BeepSpeaker = nullptr;
}

void Beep() {
  if (BeepSpeaker == nullptr) return;
  BeepSpeaker->Sound(kBeepHertz);
  BeepSpeaker->Delay(kBeepMilliseconds);
  BeepSpeaker->NoSound();
}

void BeepForRefusal() {
  // With no key reader there are no bursts to track, so each refusal beeps.
  if (Keys == nullptr || Keys->FirstRefusalOfBurst()) Beep();
}

void Delay(uint16_t milliseconds) {
  if (BeepSpeaker != nullptr) BeepSpeaker->Delay(milliseconds);
}

}  // namespace zv
