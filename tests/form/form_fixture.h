#pragma once
// A fake PC with the whole run time started on it, FormLook included.
#include "app/run_time.h"
#include "form/form_colors.h"
#include "support/run_time_fixture.h"

namespace zv {

class FormTest : public test::RunTimeTest<RunTime> {
 protected:
  using RunTimeTest::RunTimeTest;

  // Starts again on a monochrome adapter in mode 7.
  void StartMonochrome() {
    pc_.video.SetCombination(0x01);
    pc_.video.SetMode(platform::kMonoTextMode);
    Start();
  }
};

}  // namespace zv
