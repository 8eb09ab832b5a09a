#include "terminal/presenter/colours.h"

#include <vector>

namespace zv::terminal {
namespace {

int ForegroundCode(int colour) {
  if (colour < 0) return 39;
  return colour < 8 ? 30 + colour : 90 + colour - 8;
}

int BackgroundCode(int colour) {
  return colour < 0 ? 49 : 40 + colour;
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
  if (to.foreground >= 0) codes.push_back(ForegroundCode(to.foreground));
  if (to.background >= 0) codes.push_back(BackgroundCode(to.background));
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
  if (from.foreground != to.foreground) codes.push_back(ForegroundCode(to.foreground));
  if (from.background != to.background) codes.push_back(BackgroundCode(to.background));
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

}  // namespace

ColourDepth DepthFor(int colours) {
  if (colours >= 16) return ColourDepth::kSixteen;
  return colours >= 8 ? ColourDepth::kEight : ColourDepth::kNone;
}

int AnsiColour(int cga_colour) {
  return (cga_colour & 0x0A) | ((cga_colour & 1) << 2) | ((cga_colour & 4) >> 2);
}

Pen PenFor(uint8_t attr, ColourDepth depth) {
  if (depth == ColourDepth::kNone) return MonochromePen(attr);
  Pen pen;
  pen.background = AnsiColour((attr >> 4) & 0x07);
  pen.blink = (attr & 0x80) != 0;
  if (depth == ColourDepth::kSixteen) {
    pen.foreground = AnsiColour(attr & 0x0F);
  } else {
    pen.foreground = AnsiColour(attr & 0x07);
    pen.bold = (attr & 0x08) != 0;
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
