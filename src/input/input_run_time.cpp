/*
 * Builds the input objects and publishes each through its global; the destructor nulls the globals
 * before the members are destroyed.
 */
#include "input/input_run_time.h"

namespace zv {

InputRunTime::InputRunTime(const platform::Pc& pc) {
  console_ = std::make_unique<platform::ConsoleServices>(pc.video);
  platform::Console = console_.get();
  chars_ = std::make_unique<CharClasses>();
  Chars = chars_.get();
  mouse_ = std::make_unique<MouseInput>(pc.mouse, &pc.wait);
  Mouse = mouse_.get();
  PendingScan = 0;
  // KeyInput keeps a reference to the mouse and queries it while being constructed, so mouse_ must
  // already exist.
  keys_ =
      std::make_unique<KeyInput>(KeyServices{pc.keyboard, pc.ticks, pc.speaker, pc.wait, *mouse_});
  Keys = keys_.get();
}

InputRunTime::~InputRunTime() {
  Keys = nullptr;
  PendingScan = 0;
  Mouse = nullptr;
  Chars = nullptr;
  platform::Console = nullptr;
}

}  // namespace zv
