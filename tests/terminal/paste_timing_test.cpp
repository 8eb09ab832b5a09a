// A bracketed paste in the decoder: a sequence cut inside it waits for its
// rest however long the terminal takes within a paste, and a pause of
// kPastePauseMs ends the paste as its end mark would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pc_facts.h"
#include "terminal/decoder/key_decoder.h"

namespace zv::terminal {
namespace {

constexpr char kStart[] = "\x1b[200~";
// Longer than the quiet time of a lone ESC, shorter than a paste's pause.
constexpr uint64_t kGapMs = 500;
static_assert(kGapMs > KeyDecoder::kQuietMs && kGapMs < KeyDecoder::kPastePauseMs);

// The events as text: a key as its character ({scan code} for one without
// a character, or a grey key), the marks as ( and ).
std::string Shown(const std::vector<InputEvent>& events) {
  std::string shown;
  for (const InputEvent& event : events) {
    if (const auto* mark = std::get_if<PasteMark>(&event)) {
      shown += mark->start ? "(" : ")";
    } else if (const auto* key = std::get_if<KeyPress>(&event)) {
      const bool grey = key->character == platform::kGreyKeyCharacter && key->scan != 0;
      if (key->character >= 0x20 && !grey) {
        shown += static_cast<char>(key->character);
      } else {
        shown += '{';
        shown += std::to_string(key->scan);
        shown += '}';
      }
    } else {
      shown += "M";
    }
  }
  return shown;
}

// `parts` read kGapMs apart, a read that found nothing between each two;
// then quiet for a paste's pause.
std::string ReadApart(const std::vector<std::string>& parts) {
  KeyDecoder decoder;
  std::vector<InputEvent> out;
  uint64_t now_ms = 0;
  for (const std::string& part : parts) {
    decoder.Expire(now_ms, out);
    decoder.Feed(part, now_ms, out);
    now_ms += kGapMs;
  }
  decoder.Expire(now_ms + KeyDecoder::kPastePauseMs, out);
  return Shown(out);
}

TEST(PasteTiming, ASequenceCutInsideAPasteWaitsForItsRest) {
  const struct {
    const char* pasted;  // after the start mark
    const char* shown;
  } cases[] = {
      {"ab\x1b[201~c", "(ab)c"},
      {"\xc3\xa4\x1b[201~", "(\x84)"},  // a UTF-8 letter: its code-page byte
      {"x\x1b[A\x1b[201~y", "(x{72})y"},
      {"\x1b[<0;29;8M\x1b[201~", "(M)"},
  };
  for (const auto& c : cases) {
    const std::string pasted = c.pasted;
    EXPECT_EQ(ReadApart({kStart + pasted}), c.shown) << "whole: " << pasted;
    for (std::size_t cut = 1; cut < pasted.size(); ++cut) {
      EXPECT_EQ(ReadApart({kStart + pasted.substr(0, cut), pasted.substr(cut)}), c.shown)
          << "cut after " << cut << ": " << pasted;
    }
    std::vector<std::string> bytes{kStart};
    for (const char byte : pasted) bytes.emplace_back(1, byte);
    EXPECT_EQ(ReadApart(bytes), c.shown) << "a byte a read: " << pasted;
  }
}

// The end mark never comes: a pause of a second ends the paste, and what
// was cut short is dropped. A lone Escape after it is Escape at once.
TEST(PasteTiming, APauseEndsAPasteWhoseEndMarkWasLost) {
  KeyDecoder decoder;
  std::vector<InputEvent> out;
  decoder.Feed(std::string(kStart) + "a\x1b[20", 0, out);
  EXPECT_EQ(decoder.Deadline(), KeyDecoder::kPastePauseMs);
  decoder.Expire(KeyDecoder::kPastePauseMs - 1, out);
  EXPECT_EQ(Shown(out), "(a");
  decoder.Expire(KeyDecoder::kPastePauseMs, out);
  EXPECT_EQ(Shown(out), "(a)");
  EXPECT_EQ(decoder.Deadline(), std::nullopt);

  out.clear();
  decoder.Feed(std::string(kStart) + "b", 5000, out);
  decoder.Feed("c", 5000 + KeyDecoder::kPastePauseMs - 1, out);
  EXPECT_EQ(Shown(out), "(bc") << "still within the paste";
  decoder.Feed("\x1b", 7000, out);
  EXPECT_EQ(Shown(out), "(bc)") << "the pause ended it before the ESC";
  EXPECT_EQ(decoder.Deadline(), 7000 + KeyDecoder::kQuietMs);
  decoder.Expire(7000 + KeyDecoder::kQuietMs, out);
  EXPECT_EQ(Shown(out), "(bc){1}");
}

}  // namespace
}  // namespace zv::terminal
