/*
 * Checks the padding of text to a width under the three alignment rules, and the halt on a fourth.
 * Cases write the pad character as a dot, which Padded turns into kPad.
 */
#include "util/justify.h"

#include <gtest/gtest.h>

#include "support/halt_of.h"
#include "util_fixture.h"

namespace zv {
namespace {

using test::kPad;
using test::Padded;

TEST(JustifyTest, EveryRuleInItsWidth) {
  struct Case {
    uint8_t rule;
    const char* text;
    uint8_t width;
    const char* expected;
  };
  // Rule 1 puts the odd pad on the right: "ab" in 5 leaves 3, so 1 goes left and 2 right. It also
  // returns text wider than the field whole, where rules 0 and 2 keep only the first characters.
  const Case cases[] = {
      {0, "", 5, "....."},   {0, "ab", 5, "ab..."},    {0, "abcdefg", 5, "abcde"},
      {0, "abc", 0, ""},     {1, "abc", 7, "..abc.."}, {1, "ab", 5, ".ab.."},
      {1, "", 4, "...."},    {1, "abcd", 4, "abcd"},   {1, "abcdefg", 5, "abcdefg"},
      {2, "ab", 5, "...ab"}, {2, "abcde", 5, "abcde"}, {2, "abcdefg", 5, "abcde"},
      {2, "", 3, "..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << int{c.rule} << " \"" << c.text << "\" " << int{c.width});
    EXPECT_EQ(Justify(CheckedAlignment(c.rule), c.text, c.width, kPad), Padded(c.expected));
  }
}

TEST(JustifyTest, UnknownRuleIsARangeError) {
  EXPECT_EQ(test::ExitCodeOf([] { Justify(CheckedAlignment(3), "ab", 4, kPad); }), 201);
}

TEST(JustifyTest, OverlongTextComesBackCutToTheTextLimit) {
  EXPECT_EQ(CentreJustify(std::string(300, 'x'), 5, kPad), std::string(255, 'x'));
}

}  // namespace
}  // namespace zv
