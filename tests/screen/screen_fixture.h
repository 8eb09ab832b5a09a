#pragma once
// A fake PC with the run time up to the screen started on it, as the
// program's start-up does.
#include <gtest/gtest.h>

#include <optional>

#include "screen/screen_run_time.h"
#include "support/fake_pc.h"

namespace zv {

class ScreenTest : public ::testing::Test {
 protected:
  explicit ScreenTest(uint8_t rows = 25) : pc_(rows) {}
  void SetUp() override { Start(); }

  // Tests that change the fake adapter first call this again.
  void Start() {
    run_time_.reset();
    run_time_.emplace(pc_.Services());
  }

  fake::FakePc pc_;
  std::optional<ScreenRunTime> run_time_;
};

}  // namespace zv
