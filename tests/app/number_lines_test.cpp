/*
 * Checks that IsWholeNumberText takes an optional minus and then digits, with a value from -32768
 * to 32767.
 */
#include "app/number_lines.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

TEST(NumberLines, WholeNumbersTheReaderTakesBack) {
  // Leading zeros do not count towards the range: 000032767 is still 32767.
  for (const char* text : {"0", "00", "-3", "99", "123", "-0", "32767", "-32768", "000032767"}) {
    EXPECT_TRUE(IsWholeNumberText(text)) << text;
  }
}

TEST(NumberLines, TextsThatWouldBreakOrShiftTheNextStart) {
  for (const char* text : {"", "-", "1.5", ".", "--", "3-", "-.", "32768", "-32769",
                           "99999999999999999999", "+5", " 7"}) {
    EXPECT_FALSE(IsWholeNumberText(text)) << text;
  }
}

}  // namespace
}  // namespace zv
