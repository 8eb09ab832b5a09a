#include "util/case_rules.h"

#include <gtest/gtest.h>

#include "util_fixture.h"

namespace zv {
namespace {

using CaseRulesTest = test::WithChars;

TEST_F(CaseRulesTest, EveryRule) {
  struct Case {
    TextCase rule;
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {TextCase::kLower, "MiXeD 1\x9A", "mixed 1\x9A"},
      {TextCase::kUpper, "MiXeD 1\x81", "MIXED 1\x81"},
      {TextCase::kCapitalised, "HELLO WORLD", "Hello World"},
      {TextCase::kCapitalised, "mr. smith", "Mr. Smith"},
      {TextCase::kCapitalised, "3rd place", "3Rd Place"},
      {TextCase::kCapitalised, "hello,world", "Hello,world"},
      {TextCase::kCapitalised, "  two  spaces ", "  Two  Spaces "},
      {TextCase::kCapitalised, "", ""},
      {TextCase::kAsTyped, "MiXeD", "MiXeD"},
      // A value without a name.
      {static_cast<TextCase>(7), "MiXeD", "MiXeD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.rule) << " \"" << c.text << "\"");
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
