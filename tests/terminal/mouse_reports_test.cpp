/*
 * Checks the mouse events that the key decoder makes from SGR and X10 mouse sequences. Every case
 * is fed both whole and a byte at a time, and the two must give the same events, so a sequence may
 * be cut anywhere between reads.
 */
#include <gtest/gtest.h>

#include "decoder_cases.h"
#include "terminal/decoder/key_decoder.h"

namespace zv::terminal {
namespace {

using Kind = MouseReport::Kind;
using test::FeedBytewise;
using test::FeedWhole;

// X10 sends each number as one byte with 32 added: column 10 is byte 42, and column 200 is byte
// 232, beyond ASCII.
std::string X10(int code, int column, int row) {
  return std::string("\x1b[M") + static_cast<char>(code + 32) + static_cast<char>(column + 32) +
         static_cast<char>(row + 32);
}

struct ReportCase {
  const char* name;
  std::string bytes;
  std::vector<InputEvent> events;
};

void PrintTo(const ReportCase& c, std::ostream* os) {
  *os << c.name;
}

class MouseReports : public ::testing::TestWithParam<ReportCase> {};

TEST_P(MouseReports, WholeAndOneByteAtATime) {
  EXPECT_EQ(FeedWhole(GetParam().bytes), GetParam().events);
  EXPECT_EQ(FeedBytewise(GetParam().bytes), GetParam().events);
}

// The wire numbers middle 1 and right 2, the events the other way round. To the button the
// terminal adds 16 for Ctrl, 32 for motion and 64 for the wheel, so 35 is motion with no button
// (32 + 3).
const ReportCase kReports[] = {
    {"SgrLeftClick",
     "\x1b[<0;10;5M\x1b[<0;10;5m",
     {MouseReport{Kind::kPress, 0, 10, 5}, MouseReport{Kind::kRelease, 0, 10, 5}}},
    {"SgrRightAndMiddle",
     "\x1b[<2;1;1M\x1b[<1;80;25M",
     {MouseReport{Kind::kPress, 1, 1, 1}, MouseReport{Kind::kPress, 2, 80, 25}}},
    {"SgrWithCtrlHeld", "\x1b[<16;2;3M", {MouseReport{Kind::kPress, 0, 2, 3}}},
    {"SgrDragAndBareMotion",
     "\x1b[<32;4;4M\x1b[<35;5;4M",
     {MouseReport{Kind::kMotion, 0, 4, 4}, MouseReport{Kind::kMotion, -1, 5, 4}}},
    {"SgrWheelIgnored", "\x1b[<64;3;3M\x1b[<65;3;3M", {}},
    {"SgrMalformed", "\x1b[<0;3M\x1b[<0;0;3M\x1b[<0;3;3x", {}},
    {"X10ClickReleaseNamesNoButton",
     X10(0, 10, 5) + X10(3, 11, 5),
     {MouseReport{Kind::kPress, 0, 10, 5}, MouseReport{Kind::kRelease, -1, 11, 5}}},
    {"X10RightPressFarColumn", X10(2, 200, 2), {MouseReport{Kind::kPress, 1, 200, 2}}},
    {"X10WheelAndOffScreenIgnored", X10(64, 3, 3) + X10(0, 0, 3), {}},
    {"KeysAroundAReport",
     "a\x1b[<0;7;8Mb",
     {KeyPress{'a', 0x1E, 0}, MouseReport{Kind::kPress, 0, 7, 8}, KeyPress{'b', 0x30, 0}}},
};
INSTANTIATE_TEST_SUITE_P(Decoder, MouseReports, ::testing::ValuesIn(kReports),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace zv::terminal
