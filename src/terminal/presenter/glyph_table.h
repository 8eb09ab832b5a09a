#pragma once
// What the terminal is sent for each of the 256 codes of code page 437 in
// the character set it shows.
#include <array>
#include <cstdint>
#include <string>

#include "terminal/charset/charset.h"
#include "terminal/presenter/line_drawing.h"

namespace zv::terminal {

struct Glyph {
  std::string bytes;
  bool line_drawing = false;  // sent inside the terminal's line-drawing set
};

class GlyphTable {
 public:
  // Every glyph in UTF-8, 00h as a space.
  static GlyphTable Utf8();
  // UTF-8 for a UTF-8 set; for an 8-bit set the byte that shows the glyph,
  // else the terminal's line-drawing character, else an ASCII stand-in.
  // No glyph carries a control byte (below 20h, 7Fh, 80h..9Fh).
  static GlyphTable For(const Charset& charset, const LineDrawingSet& line_drawing);

  const Glyph& operator[](uint8_t code) const { return glyphs_[code]; }
  // How the terminal enters and leaves its line-drawing set; empty when no
  // glyph uses it.
  const std::string& EnterLineDrawing() const { return enter_; }
  const std::string& LeaveLineDrawing() const { return leave_; }

 private:
  std::array<Glyph, 256> glyphs_;
  std::string enter_, leave_;
};

}  // namespace zv::terminal
