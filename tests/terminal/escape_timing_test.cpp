// A lone ESC is the Escape key only once the terminal has stayed quiet.
#include <gtest/gtest.h>

#include "decoder_cases.h"
#include "key_names.h"
#include "terminal/decoder/key_decoder.h"

namespace zv::terminal {
namespace {

using test::KeyCodes;
using Codes = std::vector<uint16_t>;

// One decoder serves a whole test, so what one call leaves unfinished is still buffered for the
// next. Times are passed in, so the tests choose them exactly.
class EscapeTiming : public ::testing::Test {
 protected:
  Codes Feed(std::string_view bytes, uint64_t at_ms) {
    std::vector<InputEvent> out;
    decoder.Feed(bytes, at_ms, out);
    return KeyCodes(out);
  }
  Codes Expire(uint64_t at_ms) {
    std::vector<InputEvent> out;
    decoder.Expire(at_ms, out);
    return KeyCodes(out);
  }
  KeyDecoder decoder;
};

TEST_F(EscapeTiming, LetterJustInsideTheQuietTimeIsAlt) {
  EXPECT_EQ(Feed("\x1b", 100), Codes{});
  // A millisecond short of the limit, Expire must leave the ESC buffered, or the p below would
  // come out alone.
  EXPECT_EQ(Expire(100 + KeyDecoder::kQuietMs - 1), Codes{});
  EXPECT_EQ(Feed("p", 100 + KeyDecoder::kQuietMs - 1), Codes{kAltP});
}

TEST_F(EscapeTiming, LetterAfterTheQuietTimeIsEscapeThenTheLetter) {
  EXPECT_EQ(Feed("\x1b", 100), Codes{});
  // The limit itself already counts as quiet.
  EXPECT_EQ(Expire(100 + KeyDecoder::kQuietMs), Codes{kEscape});
  EXPECT_EQ(Feed("p", 100 + KeyDecoder::kQuietMs), Codes{'p'});
}

TEST_F(EscapeTiming, AReadEndingNeverResolvesABufferedEsc) {
  // The rest of the sequence was read late; no quiet pass came between.
  EXPECT_EQ(Feed("\x1b", 0), Codes{});
  // Feed does not judge the gap: after 500 ms and again at 2000 the pieces still join into
  // ESC[1;5D.
  EXPECT_EQ(Feed("[1;5", 500), Codes{});
  EXPECT_EQ(Feed("D", 2000), Codes{kCtrlLeft});
}

TEST_F(EscapeTiming, DeadlineFollowsTheLastByte) {
  EXPECT_EQ(decoder.Deadline(), std::nullopt);
  Feed("\x1b", 10);
  EXPECT_EQ(decoder.Deadline(), 10 + KeyDecoder::kQuietMs);
  // A further byte of an unfinished sequence restarts the wait; the A completes it, and with
  // nothing buffered there is no deadline.
  Feed("[", 20);
  EXPECT_EQ(decoder.Deadline(), 20 + KeyDecoder::kQuietMs);
  Feed("A", 25);
  EXPECT_EQ(decoder.Deadline(), std::nullopt);
}

TEST_F(EscapeTiming, QuietEndsWhatASequenceStartedWith) {
  struct Case {
    const char* bytes;
    Codes codes;
  };
  // ESC [ or ESC O cut short can still be Alt with that character; once parameters have come,
  // nothing is typed.
  const Case cases[] = {
      {"\x1b[", {test::kAltOpenBracket}},
      {"\x1bO", {AltLetter('O')}},
      {"\x1b\x1b", {kEscape, kEscape}},
      {"\x1b\x1b[", {kEscape, test::kAltOpenBracket}},
      {"\x9b"
       "1;",
       {}},
      {"\x1b[1;5", {}},   // a cut sequence is dropped
      {"\x1b[<0;3", {}},  // and so is a cut mouse report
      {"\xc3", {}},       // and a cut character
      {"\x1b["
       "11111111111111111111111111111111111111111111111111111111",
       {}},
  };
  for (const Case& c : cases) {
    KeyDecoder fresh;
    std::vector<InputEvent> out;
    fresh.Feed(c.bytes, 0, out);
    fresh.Expire(KeyDecoder::kQuietMs, out);
    EXPECT_EQ(KeyCodes(out), c.codes) << c.bytes;
    // The vector still holds the keys from the expiry, so only the last code is compared.
    fresh.Feed("a", 100, out);
    EXPECT_EQ(KeyCodes(out).back(), 'a') << "recovers after " << c.bytes;
  }
}

}  // namespace
}  // namespace zv::terminal
