#pragma once
// The editor's words for the nine settings, in file order; "~" marks the
// hotkey letter of each label.
#include <array>

namespace zv {

inline constexpr std::array<const char*, 9> kConfigLabels = {
    "~P~ath to drop file", "~G~ames per day",          "ma~X~ games per day",
    "Number of ~R~ounds",  "Number of ~M~ake-up days", "Primary ~C~olor",
    "Card ~B~ack color",   "Card back m~E~ssage",      "Keep ~L~og file?",
};

}  // namespace zv
