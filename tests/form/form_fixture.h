#pragma once
// A fake PC with the whole run time started on it, FormLook included, as
// the program's start-up does.
#include <gtest/gtest.h>

#include <optional>

#include "app/run_time.h"
#include "form/form_colors.h"
#include "support/fake_pc.h"

namespace zv {

class FormTest : public ::testing::Test {
 protected:
  explicit FormTest(uint8_t rows = 25) : pc_(rows) {}
  void SetUp() override { Start(); }

  // Tests that change the fake adapter first call this again.
  void Start() {
    run_time_.reset();
    run_time_.emplace(pc_.Services());
  }

  // Starts again on a monochrome adapter in mode 7.
  void StartMonochrome() {
    pc_.video.SetCombination(0x01);
    pc_.video.SetMode(platform::kMonoTextMode);
    Start();
  }

  fake::FakePc pc_;
  std::optional<RunTime> run_time_;
};

}  // namespace zv
