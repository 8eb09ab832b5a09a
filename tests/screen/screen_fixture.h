#pragma once
// A fake PC with the input and screen units started on it, as start-up
// does: the console services first, then Chars, Mouse and Keys, then the
// screen unit.
#include <gtest/gtest.h>

#include <memory>

#include "input/input_startup.h"
#include "input/mouse_input.h"
#include "platform/console.h"
#include "screen/display_info.h"
#include "screen/screen_startup.h"
#include "screen/screen_writer.h"
#include "support/fake_pc.h"

namespace zv {

class ScreenTest : public ::testing::Test {
 protected:
  explicit ScreenTest(uint8_t rows = 25) : pc_(rows) {}
  void SetUp() override { Start(); }

  // Tests that change the fake adapter first call this again.
  void Start() {
    console_ = std::make_unique<platform::ConsoleServices>(pc_.video);
    platform::Console = console_.get();
    StartInput(pc_.Services());
    StartScreen(pc_.Services());
  }

  fake::FakePc pc_;
  std::unique_ptr<platform::ConsoleServices> console_;
};

}  // namespace zv
