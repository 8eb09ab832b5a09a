#include "terminal/presenter/vga_palette.h"

#include <array>
#include <cmath>

namespace zv::terminal {
namespace {

constexpr std::array<uint32_t, 16> kVga = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// The six levels of each channel of the 6 x 6 x 6 cube (indices 16-231).
constexpr std::array<int, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};

uint32_t Rgb(int red, int green, int blue) {
  return uint32_t(red) << 16 | uint32_t(green) << 8 | uint32_t(blue);
}

uint32_t PaletteRgb(int index) {
  if (index >= 232) {
    const int grey = 8 + 10 * (index - 232);
    return Rgb(grey, grey, grey);
  }
  const int cube = index - 16;
  return Rgb(kCubeLevels[cube / 36], kCubeLevels[cube / 6 % 6], kCubeLevels[cube % 6]);
}

struct Lab {
  double l, a, b;
};

double Linear(uint32_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double LabCurve(double t) {
  constexpr double kEpsilon = 216.0 / 24389.0;
  constexpr double kKappa = 24389.0 / 27.0;
  return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16.0) / 116.0;
}

// sRGB to CIELAB under the D65 white point.
Lab LabOf(uint32_t rgb) {
  const double r = Linear(rgb >> 16 & 0xFF), g = Linear(rgb >> 8 & 0xFF), b = Linear(rgb & 0xFF);
  const double x = LabCurve((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
  const double y = LabCurve(0.2126 * r + 0.7152 * g + 0.0722 * b);
  const double z = LabCurve((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
  return {116.0 * y - 16.0, 500.0 * (x - y), 200.0 * (y - z)};
}

double Difference(const Lab& p, const Lab& q) {
  return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b);
}

}  // namespace

uint32_t VgaRgb(int cga_colour) {
  return kVga[std::size_t(cga_colour & 0x0F)];
}

int Nearest256(uint32_t rgb) {
  const Lab wanted = LabOf(rgb);
  int best = 16;
  double best_difference = Difference(wanted, LabOf(PaletteRgb(best)));
  for (int index = 17; index < 256; ++index) {
    const double difference = Difference(wanted, LabOf(PaletteRgb(index)));
    if (difference < best_difference) {
      best = index;
      best_difference = difference;
    }
  }
  return best;
}

}  // namespace zv::terminal
