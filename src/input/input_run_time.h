#pragma once
// The lower run time: the console services of the run time (start-up steps
// one and two), then Chars, Mouse and Keys, in that order. While one of
// these lives the globals point into it; its end clears them all.
#include <memory>

#include "input/char_classes.h"
#include "input/key_input.h"
#include "input/mouse_input.h"
#include "platform/console.h"
#include "platform/pc.h"

namespace zv {

class InputRunTime {
 public:
  explicit InputRunTime(const platform::Pc& pc);
  InputRunTime(const InputRunTime&) = delete;
  InputRunTime& operator=(const InputRunTime&) = delete;
  ~InputRunTime();

 private:
  std::unique_ptr<platform::ConsoleServices> console_;
  std::unique_ptr<CharClasses> chars_;
  std::unique_ptr<MouseInput> mouse_;
  std::unique_ptr<KeyInput> keys_;
};

}  // namespace zv
