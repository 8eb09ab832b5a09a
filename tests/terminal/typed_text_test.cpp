/*
 * Checks the conversion of typed text from the locale's character set to code page 437 bytes. Each
 * case goes through TypedBytes with the UTF-8 charset or the Latin-1 one built here, and expects
 * the bytes, or no value when a character has no byte or a UTF-8 form is broken.
 */
#include "terminal/input/typed_text.h"

#include <gtest/gtest.h>

namespace zv::terminal {
namespace {

// Latin-1 bytes equal their Unicode code points, so an identity table is enough: E9h gives U+00E9,
// which code page 437 has at 82h.
Charset Latin1() {
  Charset::CodePoints points{};
  for (std::size_t i = 0; i < points.size(); ++i) points[i] = static_cast<char32_t>(i);
  return Charset::EightBit(points);
}

TEST(TypedBytes, TheLocalesCharactersAsTypingThemGivesThem) {
  const struct {
    const char* what;
    std::string_view text;
    bool utf8;
    std::optional<std::string> bytes;
  } cases[] = {
      {"ASCII stays", "C:\\BBS\\", true, "C:\\BBS\\"},
      {"a control byte stays, for the field to refuse", "A\tB", true, "A\tB"},
      {"UTF-8 e acute", "\xC3\xA9", true, "\x82"},
      {"UTF-8 box corner", "\xE2\x94\x8C", true, "\xDA"},
      {"UTF-8 euro sign has no byte", "\xE2\x82\xAC", true, std::nullopt},
      {"a cut UTF-8 form", "\xC3", true, std::nullopt},
      {"a stray continuation byte", "\xA9", true, std::nullopt},
      {"Latin-1 e acute", "\xE9", false, "\x82"},
      {"Latin-1 yen sign", "\xA5", false, "\x9D"},
      {"Latin-1 cedilla has no byte", "\xB8", false, std::nullopt},
      // Code page 437 has it at 15h, where typing it would be Ctrl+U.
      {"UTF-8 section sign has no byte", "\xC2\xA7", true, std::nullopt},
      {"Latin-1 section sign has none either", "\xA7", false, std::nullopt},
  };
  for (const auto& c : cases) {
    const Charset charset = c.utf8 ? Charset::Utf8() : Latin1();
    EXPECT_EQ(TypedBytes(c.text, charset), c.bytes) << c.what;
  }
}

}  // namespace
}  // namespace zv::terminal
