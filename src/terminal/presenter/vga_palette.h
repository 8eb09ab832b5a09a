#pragma once
// The colours the PC's VGA palette gives the sixteen attribute colours, and
// the colour of a 256-colour terminal that looks nearest to one of them.
#include <cstdint>

namespace zv::terminal {

// 0xRRGGBB of a colour in CGA order, 0-15.
uint32_t VgaRgb(int cga_colour);

// The index (16-255) of the colour cube or grey ramp entry that a person
// sees as nearest to `rgb` (the smallest CIELAB difference). Entries 0-15
// are left out: they are the terminal's own palette, which is not known.
int Nearest256(uint32_t rgb);

// Nearest256 of VgaRgb(cga_colour), found while compiling.
int VgaNearest256(int cga_colour);

}  // namespace zv::terminal
