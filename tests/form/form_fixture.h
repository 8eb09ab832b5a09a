#pragma once
// The screen test's fake PC with the form unit started on it as well:
// FormLook made after the display detection and the screen writer, and the
// form flags down.
#include <gtest/gtest.h>

#include <memory>

#include "form/form_colors.h"
#include "screen/screen_fixture.h"
#include "screen/screen_writer.h"

namespace zv {

class FormTest : public ScreenTest {
 protected:
  explicit FormTest(uint8_t rows = 25) : ScreenTest(rows) {}
  void SetUp() override {
    ScreenTest::SetUp();
    StartForms();
  }
  void TearDown() override { FormLook = nullptr; }

  // Tests that change the fake adapter call Start() and then this again.
  void StartForms() {
    form_look_ = std::make_unique<FormColors>();
    FormLook = form_look_.get();
  }

  // Starts again on a monochrome adapter in mode 7.
  void StartMonochrome() {
    pc_.video.SetCombination(0x01);
    pc_.video.SetMode(7);
    Start();
    StartForms();
  }

  std::unique_ptr<FormColors> form_look_;
};

}  // namespace zv
