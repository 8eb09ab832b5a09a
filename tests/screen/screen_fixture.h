#pragma once
// A fake PC with the run time up to the screen started on it.
#include "screen/screen_run_time.h"
#include "support/run_time_fixture.h"

namespace zv {

class ScreenTest : public test::RunTimeTest<ScreenRunTime> {
 protected:
  using RunTimeTest::RunTimeTest;
};

}  // namespace zv
