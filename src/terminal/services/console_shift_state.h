#pragma once
// The live shift state of the Linux console's keyboard (TIOCLINUX).
#include <cstdint>

namespace zv::terminal {

// The shift-state bits (0040:0017h) held on the console `fd` now; 0 when
// it does not answer.
uint8_t ConsoleShiftState(int fd);

}  // namespace zv::terminal
