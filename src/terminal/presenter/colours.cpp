#include "terminal/presenter/colours.h"

#include <vector>

#include "terminal/presenter/vga_palette.h"

namespace zv::terminal {
namespace {

// Where a colour takes more than one code (38;5;n, 38;2;r;g;b), `extended`
// is 38 or 48.
void AddColour(std::vector<int>& codes, int colour, int extended) {
  if (colour >= kRgbColour) {
    codes.insert(codes.end(),
                 {extended, 2, colour >> 16 & 0xFF, colour >> 8 & 0xFF, colour & 0xFF});
  } else if (colour >= 16) {
    codes.insert(codes.end(), {extended, 5, colour});
  } else if (colour < 0) {
    codes.push_back(extended + 1);
  } else if (extended == 38) {
    codes.push_back(colour < 8 ? 30 + colour : 90 + colour - 8);
  } else {
    codes.push_back(40 + colour);
  }
}

std::string Join(const std::vector<int>& codes) {
  std::string sgr = "\x1b[";
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (i > 0) sgr += ';';
    sgr += std::to_string(codes[i]);
  }
  return sgr + 'm';
}

// The codes that set `to` on a terminal in its reset state.
std::vector<int> FromReset(const Pen& to) {
  std::vector<int> codes{0};
  if (to.bold) codes.push_back(1);
  if (to.underline) codes.push_back(4);
  if (to.blink) codes.push_back(5);
  if (to.reverse) codes.push_back(7);
  if (to.foreground >= 0) AddColour(codes, to.foreground, 38);
  if (to.background >= 0) AddColour(codes, to.background, 48);
  return codes;
}

void Flag(std::vector<int>& codes, bool from, bool to, int on, int off) {
  if (from != to) codes.push_back(to ? on : off);
}

std::vector<int> Changes(const Pen& from, const Pen& to) {
  std::vector<int> codes;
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
  const std::vector<int> reset = FromReset(to);
  if (!from) return Join(reset);
  const std::vector<int> changes = Changes(*from, to);
  const std::string incremental = Join(changes);
  const std::string from_reset = Join(reset);
  return from_reset.size() < incremental.size() ? from_reset : incremental;
}

}  // namespace zv::terminal
