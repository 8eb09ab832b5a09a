#include "support/screen_cost.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "support/cheapest_codes.h"

namespace zv::bench {
namespace {

using terminal::Pen;
using terminal::Position;
using test::VtCell;

// Above this many changed stretches the best order is not searched: they
// are taken in reading order.
constexpr std::size_t kMostSearched = 14;
constexpr std::size_t kNever = std::numeric_limits<std::size_t>::max() / 4;

// A stretch of changed cells in one row, and where writing it leaves the
// cursor and the pen.
struct Stretch {
  int y, first, last;
  std::size_t cost;  // its glyphs and the SGR changes inside it
};

// Where the cursor is and which pen is set.
struct Place {
  Position at;
  Pen pen;
};

class Planner {
 public:
  Planner(const VtModel& before, const VtModel& after) : before_(before), after_(after) {
    FindStretches();
  }

  std::size_t Cheapest() const {
    const Place start{{before_.CursorX(), before_.CursorY()}, before_.CurrentPen()};
    if (stretches_.empty()) return Finish(start);
    if (stretches_.size() > kMostSearched) return InReadingOrder(start);
    return BestOrder(start);
  }

 private:
  const VtCell& New(int x, int y) const { return after_.At(x, y); }

  void FindStretches() {
    for (int y = 1; y <= after_.Rows(); ++y) {
      for (int x = 1; x <= after_.Columns(); ++x) {
        if (before_.At(x, y) == New(x, y)) continue;
        Stretch s{y, x, x, 0};
        while (s.last < after_.Columns() && !(before_.At(s.last + 1, y) == New(s.last + 1, y))) {
          ++s.last;
        }
        s.cost = Writing(s.first + 1, s.last, y, New(s.first, y).pen) + GlyphBytes(New(x, y).glyph);
        stretches_.push_back(s);
        x = s.last;
      }
    }
  }

  // Writing cells first..last of row y with their new contents, the pen
  // `pen` set before them.
  std::size_t Writing(int first, int last, int y, Pen pen) const {
    std::size_t bytes = 0;
    for (int x = first; x <= last; ++x) {
      bytes += SgrBytes(pen, New(x, y).pen) + GlyphBytes(New(x, y).glyph);
      pen = New(x, y).pen;
    }
    return bytes;
  }

  Place After(const Stretch& s) const {
    return {{std::min(s.last + 1, after_.Columns()), s.y}, New(s.last, s.y).pen};
  }

  // From `from` to the start of `s`, its pen set: a move, or going on
  // writing the cells up to it again (after a move part of the way).
  std::size_t Reaching(const Place& from, const Stretch& s) const {
    const Pen& pen = New(s.first, s.y).pen;
    std::size_t best = MoveBytes(from.at, {s.first, s.y}) + SgrBytes(from.pen, pen);
    if (from.at.y != s.y || from.at.x >= s.first) return best;
    for (int k = from.at.x; k < s.first; ++k) {
      const std::size_t rewrite = MoveBytes(from.at, {k, s.y}) +
                                  Writing(k, s.first - 1, s.y, from.pen) +
                                  SgrBytes(New(s.first - 1, s.y).pen, pen);
      best = std::min(best, rewrite);
    }
    return best;
  }

  // The cursor to its place, by a move or by writing the cells before it
  // again, and its visibility and shape.
  std::size_t Finish(const Place& from) const {
    std::size_t bytes = 0;
    if (after_.CursorVisible()) bytes += Placing(from, {after_.CursorX(), after_.CursorY()});
    if (after_.CursorVisible() != before_.CursorVisible()) {
      bytes += std::string_view("\x1b[?25h").size();
    }
    if (after_.LastShapeCode() != before_.LastShapeCode()) bytes += after_.LastShapeCode().size();
    return bytes;
  }

  std::size_t Placing(const Place& from, Position to) const {
    std::size_t best = MoveBytes(from.at, to);
    if (from.at.y != to.y) return best;
    for (int k = from.at.x; k < to.x; ++k) {
      best = std::min(best, MoveBytes(from.at, {k, to.y}) + Writing(k, to.x - 1, to.y, from.pen));
    }
    return best;
  }

  std::size_t InReadingOrder(Place place) const {
    std::size_t bytes = 0;
    for (const Stretch& s : stretches_) {
      bytes += Reaching(place, s) + s.cost;
      place = After(s);
    }
    return bytes + Finish(place);
  }

  // Every order of the stretches, by dynamic programming over the sets
  // already written and the one written last.
  std::size_t BestOrder(const Place& start) const {
    const std::size_t n = stretches_.size();
    std::vector<std::vector<std::size_t>> between(n, std::vector<std::size_t>(n));
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t j = 0; j < n; ++j)
        between[i][j] = Reaching(After(stretches_[i]), stretches_[j]);
    }
    std::vector<std::vector<std::size_t>> best(std::size_t{1} << n,
                                               std::vector<std::size_t>(n, kNever));
    for (std::size_t j = 0; j < n; ++j)
      best[std::size_t{1} << j][j] = Reaching(start, stretches_[j]) + stretches_[j].cost;
    for (std::size_t set = 1; set < best.size(); ++set) {
      for (std::size_t last = 0; last < n; ++last) {
        if (best[set][last] >= kNever) continue;
        for (std::size_t next = 0; next < n; ++next) {
          if (set & (std::size_t{1} << next)) continue;
          std::size_t& slot = best[set | (std::size_t{1} << next)][next];
          slot = std::min(slot, best[set][last] + between[last][next] + stretches_[next].cost);
        }
      }
    }
    std::size_t cheapest = kNever;
    for (std::size_t last = 0; last < n; ++last) {
      cheapest = std::min(cheapest, best.back()[last] + Finish(After(stretches_[last])));
    }
    return cheapest;
  }

  const VtModel& before_;
  const VtModel& after_;
  std::vector<Stretch> stretches_;
};

}  // namespace

std::size_t FewestBytes(const VtModel& before, const VtModel& after) {
  return Planner(before, after).Cheapest();
}

std::size_t PlainPaintBytes(const VtModel& screen) {
  std::size_t bytes = 0;
  for (int y = 1; y <= screen.Rows(); ++y) {
    bytes += 3 + (y == 1 ? 0 : std::to_string(y).size());  // ESC [ y H
    for (int x = 1; x <= screen.Columns(); ++x) {
      const VtCell& cell = screen.At(x, y);
      if (x == 1 || !(cell.pen == screen.At(x - 1, y).pen)) bytes += FullSgrBytes(cell.pen);
      bytes += GlyphBytes(cell.glyph);
    }
  }
  return bytes;
}

}  // namespace zv::bench
