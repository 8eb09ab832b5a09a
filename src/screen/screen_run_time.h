#pragma once
// The run time up to the screen: the input part, then Display, Look,
// Screen bound to the display with ScrollLook and ShadowLook, and the
// start-up records, in that order. Its end clears those globals again.
#include <memory>

#include "input/input_run_time.h"
#include "screen/display_info.h"
#include "screen/look.h"
#include "screen/screen_writer.h"
#include "screen/shadow_settings.h"
#include "screen/startup_records.h"

namespace zv {

class ScreenRunTime : public InputRunTime {
 public:
  explicit ScreenRunTime(const platform::Pc& pc);
  ~ScreenRunTime();

 private:
  std::unique_ptr<DisplayInfo> display_;
  std::unique_ptr<ColorScheme> look_;
  std::unique_ptr<ScreenWriter> screen_;
  std::unique_ptr<ScrollChars> scroll_look_;
  std::unique_ptr<ShadowSettings> shadow_look_;
  std::unique_ptr<StartupRecords> records_;
};

}  // namespace zv
