#include "terminal/presenter/colours.h"

#include <array>
#include <charconv>
#include <initializer_list>

#include "terminal/presenter/vga_palette.h"

namespace zv::terminal {
namespace {

// The numbers of one SGR sequence, at most a reset, four renditions and two
// colours of five numbers each; kept on the stack, as a frame sets many.
struct Codes {
  std::array<int, 16> value{};
  std::size_t count = 0;
  void Add(std::initializer_list<int> codes) {
    for (const int code : codes) value[count++] = code;
  }
};

// Where a colour takes more than one code (38;5;n, 38;2;r;g;b), `extended`
// is 38 or 48.
void AddColour(Codes& codes, int colour, int extended) {
  if (colour >= kRgbColour) {
    codes.Add({extended, 2, colour >> 16 & 0xFF, colour >> 8 & 0xFF, colour & 0xFF});
  } else if (colour >= 16) {
    codes.Add({extended, 5, colour});
  } else if (colour < 0) {
    codes.Add({extended + 1});
  } else if (extended == 38) {
    codes.Add({colour < 8 ? 30 + colour : 90 + colour - 8});
  } else {
    codes.Add({40 + colour});
  }
}

std::size_t Digits(int number) {
  std::size_t digits = 1;
  for (; number >= 10; number /= 10) ++digits;
  return digits;
}

// The length of the sequence: ESC [, the numbers with ; between, m.
std::size_t Length(const Codes& codes) {
  std::size_t length = codes.count == 0 ? 3 : 2 + codes.count;
  for (std::size_t i = 0; i < codes.count; ++i) length += Digits(codes.value[i]);
  return length;
}

std::string Join(const Codes& codes) {
  std::string sgr(Length(codes), ';');
  char* at = sgr.data();
  *at++ = '\x1b';
  *at++ = '[';
  for (std::size_t i = 0; i < codes.count; ++i) {
    if (i > 0) ++at;  // the ; already there
    at = std::to_chars(at, sgr.data() + sgr.size(), codes.value[i]).ptr;
  }
  *at = 'm';
  return sgr;
}

// The codes that set `to` on a terminal in its reset state.
Codes FromReset(const Pen& to) {
  Codes codes;
  codes.Add({0});
  if (to.bold) codes.Add({1});
  if (to.underline) codes.Add({4});
  if (to.blink) codes.Add({5});
  if (to.reverse) codes.Add({7});
  if (to.foreground >= 0) AddColour(codes, to.foreground, 38);
  if (to.background >= 0) AddColour(codes, to.background, 48);
  return codes;
}

void Flag(Codes& codes, bool from, bool to, int on, int off) {
  if (from != to) codes.Add({to ? on : off});
}

Codes Changes(const Pen& from, const Pen& to) {
  Codes codes;
  Flag(codes, from.bold, to.bold, 1, 22);
  Flag(codes, from.underline, to.underline, 4, 24);
  Flag(codes, from.blink, to.blink, 5, 25);
  Flag(codes, from.reverse, to.reverse, 7, 27);
  if (from.foreground != to.foreground) AddColour(codes, to.foreground, 38);
  if (from.background != to.background) AddColour(codes, to.background, 48);
  return codes;
}

// The monochrome adapter: 70h reverse, foreground 1 underlined, bit 3 bright.
Pen MonochromePen(uint8_t attr) {
  Pen pen;
  pen.reverse = (attr & 0x77) == 0x70;
  pen.underline = !pen.reverse && (attr & 0x07) == 0x01;
  pen.bold = (attr & 0x08) != 0;
  pen.blink = (attr & 0x80) != 0;
  return pen;
}

// The colours of a palette the terminal draws as the VGA's.
Pen VgaPen(uint8_t attr, ColourDepth depth) {
  Pen pen;
  pen.blink = (attr & 0x80) != 0;
  const int foreground = attr & 0x0F, background = (attr >> 4) & 0x07;
  if (depth == ColourDepth::kDirect) {
    pen.foreground = kRgbColour | int(VgaRgb(foreground));
    pen.background = kRgbColour | int(VgaRgb(background));
  } else {
    pen.foreground = VgaNearest256(foreground);
    pen.background = VgaNearest256(background);
  }
  return pen;
}

// A light background takes black, a dark one white.
int VisibleOn(int ansi_background) {
  constexpr int kLightColours = 1 << 2 | 1 << 3 | 1 << 6 | 1 << 7;  // green, yellow, cyan, white
  return (kLightColours >> ansi_background & 1) != 0 ? 0 : 7;
}

}  // namespace

bool HasColour(ColourDepth depth) {
  return depth != ColourDepth::kNone;
}

int AnsiColour(int cga_colour) {
  return (cga_colour & 0x0A) | ((cga_colour & 1) << 2) | ((cga_colour & 4) >> 2);
}

Pen PenFor(uint8_t attr, ColourDepth depth) {
  if (depth == ColourDepth::kNone) return MonochromePen(attr);
  if (depth == ColourDepth::kDirect || depth == ColourDepth::k256) return VgaPen(attr, depth);
  Pen pen;
  pen.background = AnsiColour((attr >> 4) & 0x07);
  pen.blink = (attr & 0x80) != 0;
  if (depth == ColourDepth::kSixteen) {
    pen.foreground = AnsiColour(attr & 0x0F);
  } else {
    pen.foreground = AnsiColour(attr & 0x07);
    pen.bold = (attr & 0x08) != 0;
    // Bright white on white, say: only a brightening bold would show it.
    if (pen.bold && pen.foreground == pen.background && depth == ColourDepth::kEight)
      pen.foreground = VisibleOn(pen.background);
  }
  return pen;
}

bool Invisible(uint8_t attr, ColourDepth depth) {
  return depth == ColourDepth::kNone && (attr & 0x77) == 0;
}

std::string SgrChange(const std::optional<Pen>& from, const Pen& to) {
  if (from && *from == to) return {};
  const Codes reset = FromReset(to);
  if (!from) return Join(reset);
  const Codes changes = Changes(*from, to);
  return Join(Length(reset) < Length(changes) ? reset : changes);
}

}  // namespace zv::terminal
