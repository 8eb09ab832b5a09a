/*
 * Creates the screen's objects in one call and publishes them through the global pointers. The
 * display comes first because the colour scheme asks it whether colour is on; the start-up records
 * come last because they copy the cursor shape from the opened writer.
 */
#include "screen/screen_startup.h"

#include <memory>

#include "platform/console.h"
#include "screen/display_info.h"
#include "screen/look.h"
#include "screen/screen_writer.h"
#include "screen/shadow_settings.h"
#include "screen/startup_records.h"

namespace zv {

StartupRecords* StartupState = nullptr;

void StartScreen(const platform::Pc& pc) {
  // The globals are bare pointers and own nothing. These statics keep the objects alive after the
  // function returns.
  static std::unique_ptr<DisplayInfo> display;
  static std::unique_ptr<ColorScheme> look;
  static std::unique_ptr<ScreenWriter> screen;
  static std::unique_ptr<ScrollChars> scroll_look;
  static std::unique_ptr<ShadowSettings> shadow_look;
  static std::unique_ptr<StartupRecords> records;

  display = std::make_unique<DisplayInfo>(pc.video, *platform::Console);
  Display = display.get();

  BindBeep(pc.speaker);
  look = std::make_unique<ColorScheme>(Display->ColorOn());
  Look = look.get();

  screen = std::make_unique<ScreenWriter>(pc.video);
  Screen = screen.get();
  Screen->Open(0, 0, 0);
  scroll_look = std::make_unique<ScrollChars>();
  ScrollLook = scroll_look.get();
  shadow_look = std::make_unique<ShadowSettings>();
  ShadowLook = shadow_look.get();

  // Binding moved the hardware cursor home; the record follows it, and
  // keeps the shape the program started with.
  Screen->LoadCursor();
  // The mode is read at this point, while the cursor lines come from the record that LoadCursor
  // has just filled.
  records = std::make_unique<StartupRecords>(
      StartupRecords{pc.video.VideoMode(), Screen->CursorStart(), Screen->CursorEnd()});
  StartupState = records.get();
}

}  // namespace zv
