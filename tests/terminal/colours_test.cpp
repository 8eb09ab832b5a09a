#include "terminal/presenter/colours.h"

#include <gtest/gtest.h>

namespace zv::terminal {
namespace {

TEST(Colours, CgaToAnsiSwapsRedAndBlue) {
  const int ansi[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int cga = 0; cga < 16; ++cga) EXPECT_EQ(AnsiColour(cga), ansi[cga]) << cga;
}

struct SgrCase {
  uint8_t attr;
  const char* sixteen;
  const char* eight;
  const char* none;
};

TEST(Colours, AttributeFromAResetTerminal) {
  const SgrCase cases[] = {
      {.attr = 0x07, .sixteen = "\x1b[0;37;40m", .eight = "\x1b[0;37;40m", .none = "\x1b[0m"},
      {.attr = 0x1F, .sixteen = "\x1b[0;97;44m", .eight = "\x1b[0;1;37;44m", .none = "\x1b[0;1m"},
      {.attr = 0x4E, .sixteen = "\x1b[0;93;41m", .eight = "\x1b[0;1;33;41m", .none = "\x1b[0;1m"},
      {.attr = 0x70, .sixteen = "\x1b[0;30;47m", .eight = "\x1b[0;30;47m", .none = "\x1b[0;7m"},
      {.attr = 0x01, .sixteen = "\x1b[0;34;40m", .eight = "\x1b[0;34;40m", .none = "\x1b[0;4m"},
      {.attr = 0x8E,
       .sixteen = "\x1b[0;5;93;40m",
       .eight = "\x1b[0;1;5;33;40m",
       .none = "\x1b[0;1;5m"},
      {.attr = 0x5F, .sixteen = "\x1b[0;97;45m", .eight = "\x1b[0;1;37;45m", .none = "\x1b[0;1m"},
      {.attr = 0x1C, .sixteen = "\x1b[0;91;44m", .eight = "\x1b[0;1;31;44m", .none = "\x1b[0;1m"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SgrChange(std::nullopt, PenFor(c.attr, ColourDepth::kSixteen)), c.sixteen)
        << int(c.attr);
    EXPECT_EQ(SgrChange(std::nullopt, PenFor(c.attr, ColourDepth::kEight)), c.eight) << int(c.attr);
    EXPECT_EQ(SgrChange(std::nullopt, PenFor(c.attr, ColourDepth::kNone)), c.none) << int(c.attr);
  }
}

TEST(Colours, ChangesSendOnlyWhatDiffers) {
  const auto pen = [](uint8_t attr, ColourDepth depth = ColourDepth::kSixteen) {
    return PenFor(attr, depth);
  };
  EXPECT_EQ(SgrChange(pen(0x1F), pen(0x1F)), "");
  EXPECT_EQ(SgrChange(pen(0x1F), pen(0x1E)), "\x1b[93m");
  EXPECT_EQ(SgrChange(pen(0x1F), pen(0x7F)), "\x1b[47m");
  EXPECT_EQ(SgrChange(pen(0x8E), pen(0x0E)), "\x1b[25m");
  EXPECT_EQ(SgrChange(pen(0x1F, ColourDepth::kEight), pen(0x17, ColourDepth::kEight)), "\x1b[22m");
  // A reset is taken when it is shorter than switching several things off.
  EXPECT_EQ(SgrChange(pen(0x8F, ColourDepth::kNone), pen(0x07, ColourDepth::kNone)), "\x1b[0m");
}

TEST(Colours, DepthFromTheColourCount) {
  EXPECT_EQ(DepthFor(0), ColourDepth::kNone);
  EXPECT_EQ(DepthFor(8), ColourDepth::kEight);
  EXPECT_EQ(DepthFor(16), ColourDepth::kSixteen);
  EXPECT_EQ(DepthFor(256), ColourDepth::kSixteen);
}

}  // namespace
}  // namespace zv::terminal
