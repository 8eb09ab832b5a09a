#pragma once
// The number-format settings. Only the decimal point character is read:
// a digit position of a picture field accepts it too.
#include <cstdint>
#include <string>

namespace zv {

class NumberFormat {
 public:
  std::string Prefix;  // at most 5 characters
  std::string Suffix;  // at most 5 characters
  uint8_t Style = 1;   // 0..3
  char PadChar = ' ';
  char ThousandsChar = ',';
  char DecimalChar = '.';
  uint8_t NegativeStyle = 0;  // 0..2
};

extern NumberFormat* NumberLook;

}  // namespace zv
