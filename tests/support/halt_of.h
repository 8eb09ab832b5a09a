#pragma once
// Running code that is expected to stop the program, in tests.
#include <gtest/gtest.h>

#include "platform/halt.h"

namespace zv::test {

// The stop that the action ends in; a test failure when it runs through.
template <typename Action>
platform::ProgramHalt HaltOf(Action action) {
  try {
    action();
  } catch (const platform::ProgramHalt& halt) {
    return halt;
  }
  ADD_FAILURE() << "the program did not stop";
  return platform::ProgramHalt(-1, "");
}

// The exit code the action stops with, or 0 when it runs through.
template <typename Action>
int ExitCodeOf(Action action) {
  try {
    action();
  } catch (const platform::ProgramHalt& halt) {
    return halt.ExitCode();
  }
  return 0;
}

}  // namespace zv::test
