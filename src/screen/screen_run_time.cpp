/*
 * Builds the screen's objects on top of the input run time and publishes each one through a global
 * pointer as soon as it exists. The order matters: the colours and the writer both need the
 * display, and the start-up records need the cursor shape that LoadCursor has read.
 */
#include "screen/screen_run_time.h"

namespace zv {

StartupRecords* StartupState = nullptr;

ScreenRunTime::ScreenRunTime(const platform::Pc& pc) : InputRunTime(pc) {
  display_ = std::make_unique<DisplayInfo>(pc.video, *platform::Console);
  Display = display_.get();

  BindBeep(pc.speaker);
  look_ = std::make_unique<ColorScheme>(Display->ColorOn());
  Look = look_.get();

  screen_ = std::make_unique<ScreenWriter>(pc.video, *display_, *platform::Console);
  Screen = screen_.get();
  Screen->Open(0, 0, 0);
  scroll_look_ = std::make_unique<ScrollChars>();
  ScrollLook = scroll_look_.get();
  shadow_look_ = std::make_unique<ShadowSettings>();
  ShadowLook = shadow_look_.get();

  // Binding moved the hardware cursor home; the record follows it, and
  // keeps the shape the program started with.
  Screen->LoadCursor();
  records_ = std::make_unique<StartupRecords>(
      StartupRecords{pc.video.VideoMode(), Screen->CursorStart(), Screen->CursorEnd()});
  StartupState = records_.get();
}

// Members are destroyed after this body, so the globals are cleared while their objects still
// exist.
ScreenRunTime::~ScreenRunTime() {
  StartupState = nullptr;
  ShadowLook = nullptr;
  ScrollLook = nullptr;
  Screen = nullptr;
  Look = nullptr;
  UnbindBeep();
  Display = nullptr;
}

}  // namespace zv
