#pragma once
// A fake PC with a run-time owner (the whole run time, or its lower part)
// started on it, as the program's start-up does.
#include <gtest/gtest.h>

#include <optional>

#include "support/fake_pc.h"

namespace zv::test {

template <typename Owner>
class RunTimeTest : public ::testing::Test {
 protected:
  explicit RunTimeTest(uint8_t rows = 25) : pc_(rows) {}
  void SetUp() override { Start(); }

  // Tests that change the fake adapter first call this again.
  void Start() {
    run_time_.reset();
    run_time_.emplace(pc_.Services());
  }

  test::FakePc pc_;
  std::optional<Owner> run_time_;
};

}  // namespace zv::test
