#pragma once
// The warning sound, the run time's millisecond delay and the default colour
// scheme of the user interface.
#include <cstdint>

#include "platform/speaker.h"
#include "screen/screen_types.h"

namespace zv {

// Default colours, key codes and list characters, in a colour and a
// monochrome set.
struct ColorScheme {
  // Builds the colour set when `color_on`, else the monochrome one.
  explicit ColorScheme(bool color_on);

  Attr FrameAttr;
  Attr TitleAttr;
  Attr TextAttr;
  Attr HighlightAttr;
  Attr SelectedAttr;
  Attr InactiveAttr;
  uint16_t SelectKey = 13;    // Enter
  uint16_t CancelKey = 27;    // Escape
  uint16_t HelpKey = 315;     // F1
  char MarkChar = '\xFB';     // a tick before a chosen entry
  char PointerChar = '\x10';  // the arrow before the current entry
};

extern ColorScheme* Look;

// 2000 Hz for 100 ms on the speaker given to BindBeep, then silence.
void Beep();
void BindBeep(platform::Speaker& speaker);
void UnbindBeep();
// The beep for a refused key: a burst of refused keys (a paste, line noise,
// keys typed ahead: keys already waiting when one is refused) beeps once, at
// its first refusal, so the keys behind it are not held back 100 ms each.
// The burst ends when the key reader next waits for input.
void BeepForRefusal();
// Waits on the same speaker's delay; nothing when none is bound.
void Delay(uint16_t milliseconds);

}  // namespace zv
