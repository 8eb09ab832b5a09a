/*
 * Works out all 256 glyphs up front, so a later lookup is plain indexing.
 */
#include "terminal/presenter/glyph_table.h"

#include "terminal/charset/cp437.h"
#include "terminal/presenter/ascii_stand_ins.h"

namespace zv::terminal {
namespace {

Glyph EightBitGlyph(uint8_t code, const Charset& charset, const LineDrawingSet& line_drawing) {
  // Answered before the character set is asked, so 00h goes out as a space and not as a NUL.
  if (code == 0) return {" "};
  if (const auto byte = charset.ByteFor(Cp437ToUnicode(code))) {
    return {std::string(1, static_cast<char>(*byte))};
  }
  // For C9h the letter is 'l': with pairs "lZ" the glyph is Z, marked as line drawing; without an
  // 'l' pair it falls through to '+'.
  if (const char letter = LineDrawingLetter(code); letter != 0) {
    if (const auto drawn = line_drawing.CharacterFor(letter)) return {std::string(1, *drawn), true};
  }
  return {std::string(1, AsciiStandIn(code))};
}

}  // namespace

GlyphTable GlyphTable::Utf8() {
  GlyphTable table;
  // An int counter, as a uint8_t would wrap from 255 to 0 and never end the loop.
  for (int code = 0; code < 256; ++code) {
    table.glyphs_[static_cast<std::size_t>(code)].bytes = Cp437Glyph(static_cast<uint8_t>(code));
  }
  return table;
}

GlyphTable GlyphTable::For(const Charset& charset, const LineDrawingSet& line_drawing) {
  if (charset.IsUtf8()) return Utf8();
  // Without a way in and out of it the line-drawing set is no use.
  const bool usable = !line_drawing.enter.empty() && !line_drawing.leave.empty();
  // Its empty pairs match no letter, so no glyph is marked as line drawing while `enter_` and
  // `leave_` stay empty.
  const LineDrawingSet none;
  GlyphTable table;
  for (int code = 0; code < 256; ++code) {
    const auto c = static_cast<uint8_t>(code);
    table.glyphs_[c] = EightBitGlyph(c, charset, usable ? line_drawing : none);
  }
  if (usable) {
    table.enter_ = line_drawing.enter;
    table.leave_ = line_drawing.leave;
  }
  return table;
}

}  // namespace zv::terminal
