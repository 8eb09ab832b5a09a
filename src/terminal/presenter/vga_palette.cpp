#include "terminal/presenter/vga_palette.h"

#include <array>
#include <cstddef>

namespace zv::terminal {
namespace {

constexpr std::array<uint32_t, 16> kVga = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// The six levels of each channel of the 6 x 6 x 6 cube (indices 16-231).
constexpr std::array<int, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};

constexpr uint32_t Rgb(int red, int green, int blue) {
  return uint32_t(red) << 16 | uint32_t(green) << 8 | uint32_t(blue);
}

constexpr uint32_t PaletteRgb(int index) {
  if (index >= 232) {
    const int grey = 8 + 10 * (index - 232);
    return Rgb(grey, grey, grey);
  }
  const int cube = index - 16;
  return Rgb(kCubeLevels[std::size_t(cube / 36)], kCubeLevels[std::size_t(cube / 6 % 6)],
             kCubeLevels[std::size_t(cube % 6)]);
}

struct Lab {
  double l, a, b;
};

// The n-th root of x >= 0 by Newton's steps from above, which fall until
// they reach it. Worked out here rather than by the maths library so that
// the palette is found while compiling and the library is not loaded (its
// pages were about 560 KiB of the resident memory).
constexpr double Root(double x, int n) {
  double root = x > 1.0 ? x : 1.0;
  for (;;) {
    double power = 1.0;
    for (int i = 1; i < n; ++i) power *= root;
    const double next = ((n - 1) * root + x / power) / n;
    if (!(next < root)) return root;
    root = next;
  }
}

constexpr double Linear(uint32_t channel) {
  const double c = channel / 255.0;
  const double gamma = (c + 0.055) / 1.055;
  // gamma^2.4 = gamma^2 * (gamma^2)^(1/5)
  return c <= 0.04045 ? c / 12.92 : gamma * gamma * Root(gamma * gamma, 5);
}

constexpr double LabCurve(double t) {
  constexpr double kEpsilon = 216.0 / 24389.0;
  constexpr double kKappa = 24389.0 / 27.0;
  return t > kEpsilon ? Root(t, 3) : (kKappa * t + 16.0) / 116.0;
}

// sRGB to CIELAB under the D65 white point.
constexpr Lab LabOf(uint32_t rgb) {
  const double r = Linear(rgb >> 16 & 0xFF), g = Linear(rgb >> 8 & 0xFF), b = Linear(rgb & 0xFF);
  const double x = LabCurve((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
  const double y = LabCurve(0.2126 * r + 0.7152 * g + 0.0722 * b);
  const double z = LabCurve((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
  return {116.0 * y - 16.0, 500.0 * (x - y), 200.0 * (y - z)};
}

// The square of the CIELAB difference: the nearest has the smallest.
constexpr double SquaredDifference(const Lab& p, const Lab& q) {
  return (p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) + (p.b - q.b) * (p.b - q.b);
}

constexpr std::array<Lab, 256> kPaletteLab = [] {
  std::array<Lab, 256> labs{};
  for (int index = 16; index < 256; ++index) labs[std::size_t(index)] = LabOf(PaletteRgb(index));
  return labs;
}();

constexpr int Nearest(uint32_t rgb) {
  const Lab wanted = LabOf(rgb);
  int best = 16;
  double best_difference = SquaredDifference(wanted, kPaletteLab[std::size_t(best)]);
  for (int index = 17; index < 256; ++index) {
    const double difference = SquaredDifference(wanted, kPaletteLab[std::size_t(index)]);
    if (difference < best_difference) {
      best = index;
      best_difference = difference;
    }
  }
  return best;
}

constexpr std::array<int, 16> kVgaNearest = [] {
  std::array<int, 16> nearest{};
  for (std::size_t colour = 0; colour < 16; ++colour) nearest[colour] = Nearest(kVga[colour]);
  return nearest;
}();

}  // namespace

uint32_t VgaRgb(int cga_colour) {
  return kVga[std::size_t(cga_colour & 0x0F)];
}

int Nearest256(uint32_t rgb) {
  return Nearest(rgb);
}

int VgaNearest256(int cga_colour) {
  return kVgaNearest[std::size_t(cga_colour & 0x0F)];
}

}  // namespace zv::terminal
