#pragma once
// Plain character classes in Chars for the length of a test, and the pad
// character the cases write as ".".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "input/char_classes.h"

namespace zv::test {

class WithChars : public ::testing::Test {
 protected:
  void SetUp() override { Chars = &chars; }
  void TearDown() override { Chars = nullptr; }
  CharClasses chars;
};

inline constexpr char kPad = '\xFA';

// The case text with every "." as the pad character.
inline std::string Padded(std::string text) {
  std::ranges::replace(text, '.', kPad);
  return text;
}

}  // namespace zv::test
