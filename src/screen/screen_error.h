#pragma once
// The screen writer's one error routine: its report, then the end.
#include <cstdint>

namespace zv {

inline constexpr uint8_t kNoMemoryForScreen = 1;
inline constexpr uint8_t kInactiveScreen = 2;
inline constexpr uint8_t kNoMemoryForCopy = 3;

// Ends the program with "kelMOSS error: <message>" and exit code 0. The line
// is printed by main once the terminal is back in its normal state.
[[noreturn]] void ScreenError(uint8_t code);

}  // namespace zv
