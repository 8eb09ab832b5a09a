#pragma once
// Cell attributes as the terminal's graphic rendition (SGR): the VGA
// palette's own colours where the terminal has direct colour, the nearest
// of 256 where it has those; elsewhere the PC's CGA colour order turned into
// ANSI order, bright colours as SGR 90-97 where the terminal has sixteen
// colours and as bold where it has eight; bit 7 as blink, and the
// monochrome adapter's underline, bright and reverse on a terminal without
// colours.
#include <cstdint>
#include <optional>
#include <string>

namespace zv::terminal {

// kEight: bright as bold, and a bright colour on its own dark one (bright
// white on white) drawn in a colour that stays visible where bold does not
// brighten; kEightBrightBold: bold brightens (the Linux console), so bold
// alone. k256: SGR 38;5. kDirect: SGR 38;2 with the VGA values.
enum class ColourDepth { kNone, kEight, kEightBrightBold, kSixteen, k256, kDirect };

// A Pen colour with this bit is 0xRRGGBB (direct colour).
inline constexpr int kRgbColour = 1 << 24;

// The terminal's rendition; a colour of -1 is the terminal's default.
struct Pen {
  int foreground = -1;  // ANSI order 0-15, an index 16-255, or kRgbColour | RGB
  int background = -1;  // the same, 0-7 in ANSI order
  bool bold = false;
  bool blink = false;
  bool underline = false;
  bool reverse = false;
  bool operator==(const Pen&) const = default;
};

// The ANSI number of a CGA colour: red and blue change places.
int AnsiColour(int cga_colour);

Pen PenFor(uint8_t attr, ColourDepth depth);

// True where the terminal shows colours, whatever their number.
bool HasColour(ColourDepth depth);

// True for what a monochrome adapter does not display: black on black, bright
// or blinking (00h, 08h, 80h, 88h). Only without colours: a colour display
// shows 08h as dark grey.
bool Invisible(uint8_t attr, ColourDepth depth);

// The shortest SGR that turns `from` into `to`; `from` unknown gives a full
// setting from a reset. Empty when nothing changes.
std::string SgrChange(const std::optional<Pen>& from, const Pen& to);

}  // namespace zv::terminal
