#pragma once
// The cheapest control sequence that moves the terminal's cursor.
#include <optional>
#include <string>

namespace zv::terminal {

// A terminal position, columns and rows from 1.
struct Position {
  int x = 1;
  int y = 1;
  bool operator==(const Position&) const = default;
};

// Empty when the cursor is already there; an absolute move when `from` is
// not known.
std::string CursorMove(const std::optional<Position>& from, Position to);

}  // namespace zv::terminal
