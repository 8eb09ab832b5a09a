#pragma once
// The whole run time: every global the program's subsystems share, made in
// the start-up order over the given PC (the screen part, then the form
// colours, the day and month names and the number format). Tests build it over a fake PC the
// same way; when it ends, every global is cleared.
#include <memory>

#include "form/form_colors.h"
#include "platform/pc.h"
#include "screen/screen_run_time.h"
#include "util/date_names.h"
#include "util/number_format.h"

namespace zv {

class RunTime : public ScreenRunTime {
 public:
  explicit RunTime(const platform::Pc& pc);
  ~RunTime();

 private:
  std::unique_ptr<FormColors> form_look_;
  std::unique_ptr<DateNames> dates_;
  std::unique_ptr<NumberFormat> number_look_;
};

}  // namespace zv
