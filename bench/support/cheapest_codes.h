#pragma once
// The byte counts of the shortest sequences a program can send to an
// xterm-like terminal in raw mode: a cursor move (CUP, CHA, VPA, the
// relative moves, CR, BS, LF, RI and CNL/CPL, a parameter of 1 or an empty
// one left out), an SGR change (incremental or from a reset written as an
// empty parameter), and a glyph in UTF-8.
#include <cstddef>

#include "terminal/presenter/colours.h"
#include "terminal/presenter/cursor_moves.h"

namespace zv::bench {

std::size_t MoveBytes(terminal::Position from, terminal::Position to);
std::size_t SgrBytes(const terminal::Pen& from, const terminal::Pen& to);
// An SGR that sets `pen` from the terminal's reset state with a leading 0,
// as a plain full paint sends it for each colour run.
std::size_t FullSgrBytes(const terminal::Pen& pen);
std::size_t GlyphBytes(char32_t glyph);

}  // namespace zv::bench
