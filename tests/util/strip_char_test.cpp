/*
 * Checks which occurrences of a character each mode letter removes, in upper or lower case: A
 * takes them all, L the leading run, R the trailing run and B both runs. The two unknown modes
 * tried return the text unchanged.
 */
#include "util/strip_char.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(StripCharTest, EveryMode) {
  struct Case {
    char mode, ch;
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {'A', '~', "~S~ave", "Save"}, {'a', ' ', " a b ", "ab"},   {'L', ' ', "   x", "x"},
      {'l', ' ', "  x  ", "x  "},   {'R', ' ', "  x  ", "  x"},  {'r', 'x', "xxx", ""},
      {'B', ' ', "  x y  ", "x y"}, {'b', 'x', "xxx", ""},       {'L', ' ', "", ""},
      {'Q', ' ', " x ", " x "},     {'\xEC', ' ', " x ", " x "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.mode << " '" << c.ch << "' \"" << c.text << "\"");
    EXPECT_EQ(StripChar(c.mode, c.ch, c.text), c.expected);
  }
}

}  // namespace
}  // namespace zv
