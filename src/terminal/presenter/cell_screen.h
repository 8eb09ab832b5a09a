#pragma once
// The screen the presenter shows: the PC's 80 columns of character and
// attribute cells, and the cursor as a position and a shape.
#include "platform/pc_facts.h"

namespace zv::terminal {

using platform::kScreenColumns;

// A terminal position, columns and rows from 1.
struct Position {
  int x = 1;
  int y = 1;
  bool operator==(const Position&) const = default;
};

enum class CursorShape { kHidden, kUnderline, kBlock };

struct CursorView {
  Position at;
  CursorShape shape = CursorShape::kUnderline;
};

}  // namespace zv::terminal
