/*
 * Checks the character classes and the case conversions that are reached through the global Chars.
 * SetUp first builds an InputRunTime over the services of a FakePc, since the calls go through
 * what that start-up provides. The conversions run through replaceable hooks, while the class
 * checks keep their answers whichever hook is set.
 */
#include "input/char_classes.h"

#include <gtest/gtest.h>

#include <optional>

#include "input/input_run_time.h"
#include "support/fake_pc.h"

namespace zv {
namespace {

class CharClassesTest : public ::testing::Test {
 protected:
  void SetUp() override { run_time.emplace(pc.Services()); }
  test::FakePc pc;
  std::optional<InputRunTime> run_time;
};

TEST_F(CharClassesTest, ClassesOfEveryCode) {
  // Going past 255 shows that the high byte counts: 353 is 256 + 'a' and must not pass for a
  // lower-case letter.
  for (unsigned code = 0; code < 600; ++code) {
    const bool lower = code >= 'a' && code <= 'z';
    const bool upper = code >= 'A' && code <= 'Z';
    const bool punctuation =
        code == ' ' || code == ',' || code == '.' || code == ':' || code == ';';
    SCOPED_TRACE(code);
    EXPECT_EQ(Chars->IsLower(static_cast<uint16_t>(code)), lower);
    EXPECT_EQ(Chars->IsLetter(static_cast<uint16_t>(code)), lower || upper);
    EXPECT_EQ(Chars->IsPunctuation(static_cast<uint16_t>(code)), punctuation);
  }
}

TEST_F(CharClassesTest, PlainCaseConversions) {
  struct Case {
    uint8_t in, up, low;
  };
  // '@', '[', '`' and '{' are the direct neighbours of the two letter ranges, where a bound that
  // is off by one would show.
  const Case cases[] = {{'a', 'A', 'a'}, {'A', 'A', 'a'}, {'z', 'Z', 'z'},    {'Z', 'Z', 'z'},
                        {'1', '1', '1'}, {'_', '_', '_'}, {0x81, 0x81, 0x81}, {0x9A, 0x9A, 0x9A},
                        {'@', '@', '@'}, {'[', '[', '['}, {'`', '`', '`'},    {'{', '{', '{'}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.in});
    EXPECT_EQ(Chars->UpCase(c.in), c.up);
    EXPECT_EQ(Chars->LoCase(c.in), c.low);
  }
}

uint8_t Shout(uint8_t) {
  return '!';
}

TEST_F(CharClassesTest, ReplacedHooksConvertButLeaveTheSets) {
  Chars->SetUpCaseHook(Shout);
  Chars->SetLoCaseHook(Shout);
  EXPECT_EQ(Chars->UpCase('a'), '!');
  EXPECT_EQ(Chars->LoCase('A'), '!');
  EXPECT_TRUE(Chars->IsLower('a'));
  EXPECT_TRUE(Chars->IsLetter('A'));

  run_time.emplace(pc.Services());  // a fresh start-up has the plain hooks again
  EXPECT_EQ(Chars->UpCase('a'), 'A');
}

}  // namespace
}  // namespace zv
