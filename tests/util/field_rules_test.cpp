/*
 * Checks that the checked constructors of the field rules take their whole range and halt with 201
 * on either side of it. One parameterised test runs for each RuleRange, whose make callback turns
 * the differing enum types into plain numbers.
 */
#include "util/field_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "support/halt_of.h"

namespace zv {
namespace {

// Each rule's checked constructor: its last number is the last named value,
// the next one and a negative number are run-time error 201.
struct RuleRange {
  const char* name;
  std::function<int(long long)> make;
  // Taken from the enum's last named value, so a value added after that one needs the
  // instantiation below changed too.
  long long last;
};

void PrintTo(const RuleRange& range, std::ostream* os) {
  *os << range.name;
}

// Gtest appends this to the test's name and takes only letters, digits and underscores there, so a
// RuleRange name must have no spaces.
std::string RuleName(const ::testing::TestParamInfo<RuleRange>& info) {
  return info.param.name;
}

class FieldRulesTest : public ::testing::TestWithParam<RuleRange> {};

TEST_P(FieldRulesTest, TakesItsRangeAndRefusesEitherSide) {
  const RuleRange& range = GetParam();
  for (long long rule = 0; rule <= range.last; ++rule) EXPECT_EQ(range.make(rule), rule);
  EXPECT_EQ(test::ExitCodeOf([&] { range.make(range.last + 1); }), 201);
  EXPECT_EQ(test::ExitCodeOf([&] { range.make(-1); }), 201);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, FieldRulesTest,
    ::testing::Values(RuleRange{"TextCase",
                                [](long long n) { return static_cast<int>(CheckedTextCase(n)); },
                                static_cast<long long>(TextCase::kAsTyped)},
                      RuleRange{"Alignment",
                                [](long long n) { return static_cast<int>(CheckedAlignment(n)); },
                                static_cast<long long>(Alignment::kRightAligned)},
                      RuleRange{"CursorPlace",
                                [](long long n) { return static_cast<int>(CheckedCursorPlace(n)); },
                                static_cast<long long>(CursorPlace::kStays)}),
    RuleName);

}  // namespace
}  // namespace zv
