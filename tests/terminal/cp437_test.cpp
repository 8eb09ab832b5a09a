/*
 * Checks the code page 437 tables in both directions: the 256 codes each map to a Unicode
 * character and back to the same code, their UTF-8 glyphs hold no control bytes, and a character
 * the code page lacks gives no code.
 */
#include "terminal/charset/cp437.h"

#include <gtest/gtest.h>

namespace zv::terminal {
namespace {

TEST(Cp437, EveryCodeRoundTripsThroughUnicode) {
  for (int code = 0; code < 256; ++code) {
    const char32_t c = Cp437ToUnicode(uint8_t(code));
    ASSERT_EQ(UnicodeToCp437(c), uint8_t(code)) << "code " << code;
  }
}

TEST(Cp437, GlyphsNeverCarryAControlByte) {
  for (int code = 0; code < 256; ++code) {
    const std::string_view glyph = Cp437Glyph(uint8_t(code));
    ASSERT_FALSE(glyph.empty());
    for (char byte : glyph) {
      // Plain char may be signed, and then the bytes of é (C3h A9h) would compare as negative; the
      // cast keeps them above 20h.
      const auto b = static_cast<unsigned char>(byte);
      ASSERT_TRUE(b >= 0x20 && b != 0x7F) << "code " << code;
    }
  }
}

TEST(Cp437, KnownGlyphs) {
  const struct {
    uint8_t code;
    const char* utf8;
  } cases[] = {{0x00, " "}, {0x01, "☺"}, {0x0D, "♪"}, {0x1B, "←"},     {0x41, "A"},
               {0x7F, "⌂"}, {0x82, "é"}, {0xB0, "░"}, {0xC9, "╔"},     {0xDB, "█"},
               {0xE1, "ß"}, {0xFA, "·"}, {0xFE, "■"}, {0xFF, "\u00A0"}};
  for (const auto& c : cases) EXPECT_EQ(Cp437Glyph(c.code), c.utf8) << int(c.code);
}

TEST(Cp437, CodePointsOutsideTheCodePageHaveNoCode) {
  EXPECT_EQ(UnicodeToCp437(U'£'), 0x9C);
  EXPECT_EQ(UnicodeToCp437(U'½'), 0xAB);
  EXPECT_EQ(UnicodeToCp437(U'€'), std::nullopt);
  EXPECT_EQ(UnicodeToCp437(U'中'), std::nullopt);
}

}  // namespace
}  // namespace zv::terminal
