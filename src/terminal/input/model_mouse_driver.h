#pragma once
// A mouse driver over a mouse model that input reports feed: the pointer is
// the terminal's or the console's own, so show and hide draw nothing, and
// the counts and the position are the model's. A driver built on it says
// when it is installed and takes new input in its button read.
#include "platform/mouse_driver.h"
#include "terminal/input/mouse_model.h"

namespace zv::terminal {

class ModelMouseDriver : public platform::MouseDriver {
 public:
  explicit ModelMouseDriver(MouseModel& model) : model_(model) {}

  platform::MouseResetAnswer Reset() override {
    if (!VectorInstalled()) return {};
    model_.ClearCounts();
    return {kDriverPresent, MouseModel::kButtons};
  }
  void ShowPointer() override {}
  void HidePointer() override {}
  void SetPosition(uint16_t x, uint16_t y) override { model_.SetPosition(x, y); }
  platform::ButtonCount Presses(uint16_t button) override { return model_.Presses(button); }
  platform::ButtonCount Releases(uint16_t button) override { return model_.Releases(button); }

 protected:
  MouseModel& Model() { return model_; }

 private:
  static constexpr uint16_t kDriverPresent = 0xFFFF;
  MouseModel& model_;
};

}  // namespace zv::terminal
