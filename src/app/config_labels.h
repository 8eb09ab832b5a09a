#pragma once
// The editor's words for the nine settings, in file order; "~" marks the
// hotkey letter of each label.
#include <array>
#include <string>
#include <string_view>

#include "util/strip_char.h"

namespace zv {

inline constexpr std::array<const char*, 9> kConfigLabels = {
    "~P~ath to drop file", "~G~ames per day",          "ma~X~ games per day",
    "Number of ~R~ounds",  "Number of ~M~ake-up days", "Primary ~C~olor",
    "Card ~B~ack color",   "Card back m~E~ssage",      "Keep ~L~og file?",
};

// A label's words as the operator reads them, without the "~" marks.
inline std::string LabelWords(std::string_view label) {
  return StripChar('A', '~', label);
}

}  // namespace zv
