/*
 * Pins the values that a default-constructed NumberFormat and DateNames start with, so that a
 * changed default fails here and not first in formatted output.
 */
#include <gtest/gtest.h>

#include "util/date_names.h"
#include "util/number_format.h"

namespace zv {
namespace {

TEST(NumberFormatTest, InitialSettings) {
  const NumberFormat look;
  EXPECT_EQ(look.DecimalChar, '.');
  EXPECT_EQ(look.ThousandsChar, ',');
  EXPECT_EQ(look.PadChar, ' ');
  EXPECT_EQ(look.Prefix, "");
  EXPECT_EQ(look.Suffix, "");
  EXPECT_EQ(look.Style, 1);
  EXPECT_EQ(look.NegativeStyle, 0);
}

TEST(DateNamesTest, EnglishNamesInOrder) {
  const DateNames dates;
  EXPECT_EQ(dates.Century, 20);
  EXPECT_EQ(dates.Separator, '/');
  // The arrays are compared whole, so order counts as well as spelling: index 0 has to be January
  // here, and Sunday in the days below.
  const std::array<std::string, 12> months = {"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};
  const std::array<std::string, 7> days = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
  EXPECT_EQ(dates.MonthNames, months);
  EXPECT_EQ(dates.DayNames, days);
}

}  // namespace
}  // namespace zv
