// xterm mouse reports: the SGR form (mode 1006) and the old three-byte
// form, folded into presses, releases and motion in the driver's numbering.
#include "terminal/decoder/mouse_reports.h"

namespace zv::terminal::decode {
namespace {

constexpr int kButtonBits = 0x03;
constexpr int kMotionBit = 0x20;
constexpr int kWheelBit = 0x40;  // wheel up/down/left/right
constexpr int kExtraBit = 0x80;  // buttons 8 to 11
constexpr int kOffset = 32;      // the old form adds 32 to every byte

// xterm numbers left 0, middle 1, right 2 (3: none, the old form's release);
// the driver left 0, right 1, middle 2.
constexpr int kDriverButton[] = {0, 2, 1, MouseReport::kNoButton};

std::optional<MouseReport> Report(int code, int column, int row, bool released) {
  if ((code & (kWheelBit | kExtraBit)) != 0 || column < 1 || row < 1) return std::nullopt;
  const int button = kDriverButton[code & kButtonBits];
  MouseReport report{MouseReport::Kind::kPress, button, column, row};
  if (code & kMotionBit) {
    report.kind = MouseReport::Kind::kMotion;
  } else if (released || button == MouseReport::kNoButton) {
    report.kind = MouseReport::Kind::kRelease;
  }
  return report;
}

}  // namespace

std::optional<MouseReport> SgrMouse(int code, int column, int row, char final_byte) {
  if (final_byte != 'M' && final_byte != 'm') return std::nullopt;
  return Report(code, column, row, final_byte == 'm');
}

Step ParseX10Mouse(std::string_view rest) {
  if (rest.size() < 3) return NeedMore();
  const int code = static_cast<uint8_t>(rest[0]) - kOffset;
  const int column = static_cast<uint8_t>(rest[1]) - kOffset;
  const int row = static_cast<uint8_t>(rest[2]) - kOffset;
  if (code < 0) return Took(3);
  if (auto report = Report(code, column, row, false)) return Took(3, *report);
  return Took(3);
}

}  // namespace zv::terminal::decode
