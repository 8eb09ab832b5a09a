/*
 * Supplies the English day and month names that a new DateNames object starts with, Sunday and
 * January first.
 */
#include "util/date_names.h"

#include <algorithm>
#include <string_view>

namespace zv {

// Null until an object is assigned, so that must come before the first use through it.
DateNames* Dates = nullptr;

namespace {

constexpr std::array<std::string_view, 12> kMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<std::string_view, 7> kDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};

constexpr bool AllFit(const auto& names) {
  return std::ranges::all_of(
      names, [](std::string_view name) { return name.size() <= DateNames::kNameMax; });
}
// A name longer than kNameMax stops the build here, before the constructor could copy it.
static_assert(AllFit(kMonths) && AllFit(kDays));

}  // namespace

DateNames::DateNames() {
  std::ranges::copy(kDays, DayNames.begin());
  std::ranges::copy(kMonths, MonthNames.begin());
}

}  // namespace zv
