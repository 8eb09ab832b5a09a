#pragma once
// Removing one character from a text.
#include <string>
#include <string_view>

namespace zv {

// Mode "L" strips `ch` from the start, "R" from the end, "B" both, "A"
// everywhere; the mode letter may be in either case. Any other mode leaves
// the text as it is.
std::string StripChar(char mode, char ch, std::string_view text);

}  // namespace zv
