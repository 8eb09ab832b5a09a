/*
 * Feeds AttributesAnswer the bytes a terminal might send, one read at a time, and checks whether
 * it has seen a complete answer to the device attributes query. Cursor reports, secondary
 * attributes and typed keys must not be taken for it.
 */
#include "terminal/session/answer_fence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zv::terminal {
namespace {

TEST(AttributesAnswer, SeenOnceItsLastByteHasGoneBy) {
  const struct {
    const char* name;
    std::vector<std::string> reads;
    bool seen;
  } cases[] = {
      {.name = "xterm", .reads = {"\x1b[?64;1;2;6;9;15;18;21;22c"}, .seen = true},
      {.name = "Linux console", .reads = {"\x1b[?6c"}, .seen = true},
      {.name = "after other answers",
       .reads = {"\x1b[12;40R\x1bP1$r0m\x1b\\", "\x1b[?1;2c"},
       .seen = true},
      {.name = "cut across reads", .reads = {"\x1b", "[?1", ";2", "c"}, .seen = true},
      {.name = "8-bit CSI", .reads = {"\x9b?62;1c"}, .seen = true},
      {.name = "not yet ended", .reads = {"\x1b[?64;1;2"}, .seen = false},
      {.name = "a cursor report", .reads = {"\x1b[12;40R"}, .seen = false},
      {.name = "the second attributes", .reads = {"\x1b[>0;276;0c"}, .seen = false},
      {.name = "typed keys", .reads = {"abc\x1b[A"}, .seen = false},
  };
  for (const auto& c : cases) {
    AttributesAnswer answer;
    bool seen = false;
    // Each read overwrites the result, so the value after the last one counts. The cut case passes
    // only if the object remembers earlier parts.
    for (const std::string& bytes : c.reads) seen = answer.Seen(bytes);
    EXPECT_EQ(seen, c.seen) << c.name;
  }
}

}  // namespace
}  // namespace zv::terminal
