/*
 * Feeds StartupAnswers bytes a terminal may send at start-up and checks three results: whether the
 * answers are complete, whether the keyboard protocol was reported, and which bytes remain as
 * typed keys. Every table row goes through one object whole and through a fresh one byte by byte,
 * so the result may not depend on how reads cut the stream. A second test covers the cursor
 * report, which counts only when the object was built to expect it.
 */
#include "terminal/session/startup_answers.h"

#include <gtest/gtest.h>

#include <string>

namespace zv::terminal {
namespace {

struct AnswersCase {
  const char* name;
  std::string bytes;
  // True in just the rows that hold an attributes answer, CSI ? ... c; a flags answer ends in u
  // instead.
  bool done;
  bool keyboard_protocol;
  // What was no answer, in the order it came, with broken or unfinished sequences kept byte for
  // byte.
  std::string typed_ahead;
};

TEST(StartupAnswers, AnswersPickedOutAndKeysKeptWholeAndByteByByte) {
  const AnswersCase cases[] = {
      {"the protocol's flags, then the attributes", "\x1b[?0u\x1b[?62;22c", true, true, ""},
      {"the attributes alone", "\x1b[?1;2c", true, false, ""},
      {"8-bit answers", "\x9b?1u\x9b?64c", true, true, ""},
      {"keys around the answers", "a\x1b[A\x1b[?0u\x1bsb\x1b[?62c\x1b[27u", true, true,
       "a\x1b[A\x1bsb\x1b[27u"},
      {"a lone Escape and a broken sequence", "\x1b\x1b[1\x02x", false, false, "\x1b\x1b[1\x02x"},
      {"no answer yet: its start goes on to the key decoder", "\x1b[?1", false, false, "\x1b[?1"},
      {"a flags answer that is no number is a key's business", "\x1b[?xu\x1b[?6c", true, false,
       "\x1b[?xu"},
  };
  for (const auto& c : cases) {
    StartupAnswers whole;
    EXPECT_EQ(whole.Feed(c.bytes), c.done) << c.name;
    EXPECT_EQ(whole.KeyboardProtocol(), c.keyboard_protocol) << c.name;
    EXPECT_EQ(whole.TypedAhead(), c.typed_ahead) << c.name;
    StartupAnswers bytewise;
    // Feeding goes on after the attributes answer, since keys may follow it, as CSI 27 u does in
    // the fourth row.
    for (const char byte : c.bytes) bytewise.Feed(std::string(1, byte));
    EXPECT_EQ(bytewise.Done(), c.done) << c.name << " byte by byte";
    EXPECT_EQ(bytewise.KeyboardProtocol(), c.keyboard_protocol) << c.name << " byte by byte";
    EXPECT_EQ(bytewise.TypedAhead(), c.typed_ahead) << c.name << " byte by byte";
  }
}

// The cursor's position is an answer only when it was asked: CSI 1;5R is
// also Ctrl+F3.
TEST(StartupAnswers, CursorColumnOnlyWhenAsked) {
  StartupAnswers asked(true);
  // The report gives row 12, then column 3; only the column is asked for below, and 0 there means
  // no report was taken.
  asked.Feed("\x1b[12;3R\x1b[?62c");
  EXPECT_EQ(asked.CursorColumn(), 3);
  EXPECT_EQ(asked.TypedAhead(), "");
  StartupAnswers not_asked;
  not_asked.Feed("\x1b[1;5R\x1b[?62c");
  EXPECT_EQ(not_asked.CursorColumn(), 0);
  EXPECT_EQ(not_asked.TypedAhead(), "\x1b[1;5R");
}

}  // namespace
}  // namespace zv::terminal
