/*
 * Checks the exact bytes CursorMove returns for a move between two cells counted from 1, with the
 * start known or unknown.
 */
#include "terminal/presenter/cursor_moves.h"

#include <gtest/gtest.h>

namespace zv::terminal {
namespace {

struct MoveCase {
  const char* name;
  std::optional<Position> from;
  Position to;
  const char* bytes;
};

TEST(CursorMoves, CheapestSequence) {
  // Positions are column then row, while the absolute sequence names the row first: {10, 5} is
  // ESC[5;10H. Three left is three backspaces against the four bytes of ESC[3D; at four left both
  // forms take four bytes and ESC[4D is expected.
  const MoveCase cases[] = {
      {"already there", Position{5, 5}, {5, 5}, ""},
      {"unknown: absolute", std::nullopt, {10, 5}, "\x1b[5;10H"},
      {"home", std::nullopt, {1, 1}, "\x1b[H"},
      {"first column of a row", std::nullopt, {1, 7}, "\x1b[7H"},
      {"one right", Position{5, 5}, {6, 5}, "\x1b[C"},
      {"far right in the row", Position{5, 5}, {60, 5}, "\x1b[60G"},
      {"a few right", Position{45, 5}, {52, 5}, "\x1b[7C"},
      {"one left: a backspace", Position{5, 5}, {4, 5}, "\b"},
      {"three left: backspaces", Position{45, 5}, {42, 5}, "\b\b\b"},
      {"four left", Position{45, 5}, {41, 5}, "\x1b[4D"},
      {"one left and one up", Position{5, 5}, {4, 4}, "\b\x1b[A"},
      {"left to column 1", Position{50, 5}, {1, 5}, "\r"},
      {"column 1 of the next row", Position{50, 15}, {1, 16}, "\r\x1b[B"},
      {"one down", Position{5, 5}, {5, 6}, "\x1b[B"},
      {"one up", Position{5, 5}, {5, 4}, "\x1b[A"},
      {"elsewhere", Position{5, 5}, {70, 20}, "\x1b[20;70H"},
  };
  for (const auto& c : cases) EXPECT_EQ(CursorMove(c.from, c.to), c.bytes) << c.name;
}

}  // namespace
}  // namespace zv::terminal
