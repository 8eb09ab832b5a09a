#pragma once
// The cheapest control sequence that moves the terminal's cursor.
#include <optional>
#include <string>

#include "terminal/presenter/cell_screen.h"

namespace zv::terminal {

// Empty when the cursor is already there; an absolute move when `from` is
// not known.
std::string CursorMove(const std::optional<Position>& from, Position to);

}  // namespace zv::terminal
