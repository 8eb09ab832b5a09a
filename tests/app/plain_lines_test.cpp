/*
 * Checks the line PlainLineOf makes from a halt: a detail takes the place of the error number, a
 * bare number is followed by its description if it has one, as 202 has not, and a halt that is no
 * run-time error gives an empty text.
 */
#include "app/plain_lines.h"

#include <gtest/gtest.h>

#include "support/halt_of.h"

namespace zv {
namespace {

TEST(PlainLines, FollowEveryRunTimeErrorReport) {
  const struct {
    int number;
    const char* detail;
    const char* line;
  } cases[] = {
      {106, "ZORVANE.CFG line 3: \"7x\" is not a whole number",
       "zorvcfg: ZORVANE.CFG line 3: \"7x\" is not a whole number\n"},
      {203, "", "zorvcfg: run-time error 203: out of memory\n"},
      {201, "", "zorvcfg: run-time error 201: a value outside its range\n"},
      {152, "", "zorvcfg: run-time error 152: critical disk error\n"},
      {202, "", "zorvcfg: run-time error 202\n"},
  };
  for (const auto& c : cases) {
    const platform::ProgramHalt halt = test::HaltOf([&] {
      // An empty detail in the table means the call is made without one.
      if (*c.detail == '\0') platform::RunError(c.number);
      platform::RunError(c.number, c.detail);
    });
    EXPECT_EQ(PlainLineOf(halt), c.line) << c.number;
  }
}

TEST(PlainLines, NoneAfterAStopThatIsNoRunTimeError) {
  EXPECT_EQ(PlainLineOf(platform::ProgramHalt(0, "kelMOSS error: Unknown Error\n")), "");
}

}  // namespace
}  // namespace zv
