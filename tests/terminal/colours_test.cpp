#include "terminal/presenter/colours.h"

#include <gtest/gtest.h>

#include "terminal/presenter/vga_palette.h"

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

// The VGA palette's values, and the cube and grey entries nearest to them
// as a person sees colours (a nearest by index or by plain RGB distance
// would take 244 for 7 and 59 for 8).
TEST(Colours, VgaColoursDirectAndAsTheNearestOf256) {
  struct Case {
    uint8_t attr;
    const char* direct;
    const char* indexed;
  };
  const Case cases[] = {
      {0x07, "\x1b[0;38;2;170;170;170;48;2;0;0;0m", "\x1b[0;38;5;248;48;5;16m"},
      {0x7F, "\x1b[0;38;2;255;255;255;48;2;170;170;170m", "\x1b[0;38;5;231;48;5;248m"},
      {0x7E, "\x1b[0;38;2;255;255;85;48;2;170;170;170m", "\x1b[0;38;5;227;48;5;248m"},
      {0x1C, "\x1b[0;38;2;255;85;85;48;2;0;0;170m", "\x1b[0;38;5;203;48;5;19m"},
      {0x78, "\x1b[0;38;2;85;85;85;48;2;170;170;170m", "\x1b[0;38;5;240;48;5;248m"},
      {0xE6, "\x1b[0;5;38;2;170;85;0;48;2;170;85;0m", "\x1b[0;5;38;5;130;48;5;130m"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SgrChange(std::nullopt, PenFor(c.attr, ColourDepth::kDirect)), c.direct)
        << int(c.attr);
    EXPECT_EQ(SgrChange(std::nullopt, PenFor(c.attr, ColourDepth::k256)), c.indexed) << int(c.attr);
  }
  EXPECT_EQ(SgrChange(PenFor(0x7F, ColourDepth::k256), PenFor(0x70, ColourDepth::k256)),
            "\x1b[38;5;16m");
}

TEST(Colours, Nearest256LeavesTheTerminalsOwnSixteenOut) {
  const int nearest[16] = {16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231};
  for (int colour = 0; colour < 16; ++colour)
    EXPECT_EQ(Nearest256(VgaRgb(colour)), nearest[colour]) << colour;
  EXPECT_EQ(Nearest256(0x808080), 244);
}

// With eight colours a bright colour on its own dark one (the hotkey
// letters, 7Fh) would vanish where bold does not brighten: black or white
// instead, bold kept; the Linux console brightens bold, so bold alone.
TEST(Colours, EightColoursKeepBrightTextOffItsBackground) {
  EXPECT_EQ(SgrChange(std::nullopt, PenFor(0x7F, ColourDepth::kEight)), "\x1b[0;1;30;47m");
  EXPECT_EQ(SgrChange(std::nullopt, PenFor(0x19, ColourDepth::kEight)), "\x1b[0;1;37;44m");
  EXPECT_EQ(SgrChange(std::nullopt, PenFor(0x7F, ColourDepth::kEightBrightBold)),
            "\x1b[0;1;37;47m");
  EXPECT_EQ(SgrChange(std::nullopt, PenFor(0x77, ColourDepth::kEight)), "\x1b[0;37;47m")
      << "the PC too shows nothing there";
}

}  // namespace
}  // namespace zv::terminal
