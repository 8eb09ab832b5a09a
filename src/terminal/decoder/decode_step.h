#pragma once
// One step of the key decoder: a parser looks at the front of the buffered
// bytes and says how many it used and what they meant, or that it needs more.
#include <cstddef>
#include <optional>
#include <utility>

#include "terminal/decoder/input_events.h"

namespace zv::terminal::decode {

struct Step {
  bool need_more = false;  // the bytes so far may still become something
  std::size_t used = 0;    // bytes taken when need_more is false
  std::optional<InputEvent> event;
};

inline Step NeedMore() {
  return {true, 0, std::nullopt};
}
inline Step Took(std::size_t used, std::optional<InputEvent> event = std::nullopt) {
  return {false, used, std::move(event)};
}

// Longer than any sequence a terminal sends for a key or a mouse report;
// a longer one is dropped whole, however it was read.
inline constexpr std::size_t kLongestSequence = 48;

}  // namespace zv::terminal::decode
