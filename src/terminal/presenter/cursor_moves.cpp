#include "terminal/presenter/cursor_moves.h"

namespace zv::terminal {
namespace {

// ESC [ n final, n left out when it is 1.
std::string Csi(int count, char final_byte) {
  std::string move = "\x1b[";
  if (count != 1) move += std::to_string(count);
  move += final_byte;
  return move;
}

std::string Absolute(Position to) {
  if (to.x == 1 && to.y == 1) return "\x1b[H";
  std::string move = "\x1b[";
  move += std::to_string(to.y);
  if (to.x != 1) {
    move += ';';
    move += std::to_string(to.x);
  }
  move += 'H';
  return move;
}

void KeepShorter(std::string& best, const std::string& candidate) {
  if (candidate.size() < best.size()) best = candidate;
}

// Not a line feed for one row down: in newline mode it returns the
// carriage as well.
std::string Vertical(int from_y, int to_y) {
  if (to_y == from_y) return {};
  return to_y > from_y ? Csi(to_y - from_y, 'B') : Csi(from_y - to_y, 'A');
}

std::string Horizontal(int from_x, int to_x) {
  if (to_x == from_x) return {};
  if (to_x == 1) return "\r";
  std::string best = Csi(to_x, 'G');
  if (to_x > from_x) {
    KeepShorter(best, Csi(to_x - from_x, 'C'));
  } else {
    KeepShorter(best, Csi(from_x - to_x, 'D'));
    // A backspace moves one column left in one byte.
    KeepShorter(best, std::string(std::size_t(from_x - to_x), '\b'));
  }
  std::string from_left = "\r";
  from_left += Csi(to_x - 1, 'C');
  KeepShorter(best, from_left);
  return best;
}

}  // namespace

std::string CursorMove(const std::optional<Position>& from, Position to) {
  if (!from) return Absolute(to);
  if (*from == to) return {};
  std::string best = Absolute(to);
  // Relative moves never scroll: CUU and CUD stop at the screen's edge.
  std::string relative = Horizontal(from->x, to.x);
  relative += Vertical(from->y, to.y);
  KeepShorter(best, relative);
  return best;
}

}  // namespace zv::terminal
