#pragma once
// The English names of the months and the days of the week, for dates.
#include <array>
#include <cstdint>
#include <string>

namespace zv {

class DateNames {
 public:
  // The longest name a date may hold.
  static constexpr std::size_t kNameMax = 20;

  DateNames();

  uint8_t Century = 20;
  char Separator = '/';
  std::array<std::string, 12> MonthNames;  // January first
  std::array<std::string, 7> DayNames;     // Sunday first
};

extern DateNames* Dates;

}  // namespace zv
