#include "util/case_rules.h"

#include <gtest/gtest.h>

#include "util_fixture.h"

namespace zv {
namespace {

using CaseRulesTest = testing_util::WithChars;

TEST_F(CaseRulesTest, EveryRule) {
  struct Case {
    uint8_t rule;
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {0, "MiXeD 1\x9A", "mixed 1\x9A"},
      {1, "MiXeD 1\x81", "MIXED 1\x81"},
      {2, "HELLO WORLD", "Hello World"},
      {2, "mr. smith", "Mr. Smith"},
      {2, "3rd place", "3Rd Place"},
      {2, "hello,world", "Hello,world"},
      {2, "  two  spaces ", "  Two  Spaces "},
      {2, "", ""},
      {3, "MiXeD", "MiXeD"},
      {7, "MiXeD", "MiXeD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << int{c.rule} << " \"" << c.text << "\"");
    EXPECT_EQ(CaseConvert(c.rule, c.text), c.expected);
  }
}

uint8_t UpWithUmlaut(uint8_t ch) {
  return ch == 0x81 ? 0x9A : PlainUpCase(ch);
}

// A replaced hook converts, but only the letter sets decide where a word
// starts.
TEST_F(CaseRulesTest, FollowsAReplacedHook) {
  Chars->SetUpCaseHook(UpWithUmlaut);
  // "\201" is 0x81 and "\232" 0x9A: octal escapes stop after three digits.
  EXPECT_EQ(TextToUpper("\201ber"), "\232BER");
  EXPECT_EQ(CapitaliseWords("\201ber"), "\201Ber");
}

TEST_F(CaseRulesTest, OverlongTextIsCutToTheTextLimit) {
  EXPECT_EQ(TextToUpper(std::string(300, 'x')), std::string(255, 'X'));
}

}  // namespace
}  // namespace zv
