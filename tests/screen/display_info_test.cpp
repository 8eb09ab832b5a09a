/*
 * Checks how DisplayInfo works out the adapter type, the segment of text memory, the colour state
 * and the screen size from what the video services answer. Each test sets up a fake video, builds
 * the console services on it and then builds DisplayInfo from both. The adapter type comes from a
 * chain of three sources, in which a later one is used when the earlier ones give no answer. The
 * colour state and the mode are asked for afresh at each call, while the depth comes from the
 * console.
 */
#include "screen/display_info.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/fake_video.h"

namespace zv {
namespace {

// One simulated machine and what DisplayInfo must make of it. The first four values after the name
// are fed to the fake, and the last three are the expected results. An empty optional means that
// the video service does not answer at all, which is different from an answer of zero.
struct Adapter {
  const char* name;
  // The first source asked. Any value here decides the type, even 0x00, which yields kNoDisplay
  // and does not pass the question on to the equipment word.
  std::optional<uint8_t> combination;
  // Decides when there is no combination code: 0x00 stands for colour and 0x01 for monochrome. It
  // outranks the equipment word, since 0x00 with equipment 0x20 gives kEgaColour and not
  // kColourAdapter.
  std::optional<uint8_t> ega;
  // The last resort. Both bits of 0x30 must be set for kMonoAdapter; with just one of them, 0x10
  // or 0x20, the result is kColourAdapter.
  uint16_t equipment;
  // Has no say in the type, as combination 0x08 gives kVgaColour in mode 3 and in mode 2, but it
  // does affect whether colour is on.
  uint8_t mode;
  uint8_t type;
  // Not tied to the type: kEgaMono is expected at 0xB800 in mode 3 with equipment 0x20, and at
  // 0xB000 in mode 7 with equipment 0x30.
  uint16_t segment;
  // True needs both a type that is not monochrome and a colour mode. Mode 2 turns it off on a
  // colour adapter, and kMcgaMono has it off even in mode 3.
  bool color_on;
};

class DisplayDetection : public ::testing::TestWithParam<Adapter> {};

TEST_P(DisplayDetection, FindsTypeBaseAndColour) {
  const Adapter& a = GetParam();
  test::FakeVideo video;
  // The fake is fully configured before the console services and DisplayInfo are built on it, so
  // whatever they read while being constructed already belongs to this machine.
  video.SetCombination(a.combination);
  video.SetEga(a.ega);
  video.SetEquipment(a.equipment);
  video.SetMode(a.mode);
  const platform::ConsoleServices console(video);
  const DisplayInfo display(video, console);
  EXPECT_EQ(display.DisplayType(), a.type);
  EXPECT_EQ(display.BaseSegment(), a.segment);
  // Working out the segment is not enough. DisplayInfo must also hand it to the video services,
  // otherwise writes would go to a different part of memory from the one it reports.
  EXPECT_EQ(video.LastSegment(), a.segment);
  EXPECT_EQ(display.ColorOn(), a.color_on);
  // The size is the same for every adapter in the table, because none of the cases changes the
  // fake's number of rows.
  EXPECT_EQ(display.Width(), 80);
  EXPECT_EQ(display.Depth(), 25);
}

// The rows follow the order of the sources. Those with a combination code come first, then two
// that rely on the EGA answer, then three that have the equipment word alone. For example,
// EquipmentOneBitIsCga has neither answer, so equipment 0x10 is looked at; one bit of 0x30 is
// missing, the type is kColourAdapter, the segment is 0xB800 and mode 3 leaves colour on. A new
// adapter code needs a row here with its expected type, segment and colour state.
INSTANTIATE_TEST_SUITE_P(Adapters, DisplayDetection,
                         ::testing::Values(Adapter{.name = "VgaColourMode3",
                                                   .combination = 0x08,
                                                   .ega = std::nullopt,
                                                   .equipment = 0x20,
                                                   .mode = 3,
                                                   .type = kVgaColour,
                                                   .segment = 0xB800,
                                                   .color_on = true},
                                           Adapter{.name = "VgaColourMode2",
                                                   .combination = 0x08,
                                                   .ega = std::nullopt,
                                                   .equipment = 0x20,
                                                   .mode = 2,
                                                   .type = kVgaColour,
                                                   .segment = 0xB800,
                                                   .color_on = false},
                                           Adapter{.name = "MonoMode7",
                                                   .combination = 0x01,
                                                   .ega = std::nullopt,
                                                   .equipment = 0x30,
                                                   .mode = 7,
                                                   .type = kMonoAdapter,
                                                   .segment = 0xB000,
                                                   .color_on = false},
                                           Adapter{.name = "NoneReported",
                                                   .combination = 0x00,
                                                   .ega = std::nullopt,
                                                   .equipment = 0x20,
                                                   .mode = 3,
                                                   .type = kNoDisplay,
                                                   .segment = 0xB800,
                                                   .color_on = true},
                                           Adapter{.name = "EgaColourCode",
                                                   .combination = 0x04,
                                                   .ega = std::nullopt,
                                                   .equipment = 0x20,
                                                   .mode = 3,
                                                   .type = kEgaColour,
                                                   .segment = 0xB800,
                                                   .color_on = true},
                                           Adapter{.name = "EgaMonoCode",
                                                   .combination = 0x05,
                                                   .ega = std::nullopt,
                                                   .equipment = 0x20,
                                                   .mode = 3,
                                                   .type = kEgaMono,
                                                   .segment = 0xB800,
                                                   .color_on = false},
                                           Adapter{.name = "VgaMono",
                                                   .combination = 0x07,
                                                   .ega = std::nullopt,
                                                   .equipment = 0x30,
                                                   .mode = 7,
                                                   .type = kVgaMono,
                                                   .segment = 0xB000,
                                                   .color_on = false},
                                           Adapter{.name = "McgaColourA",
                                                   .combination = 0x0A,
                                                   .ega = std::nullopt,
                                                   .equipment = 0x20,
                                                   .mode = 3,
                                                   .type = kMcgaColour,
                                                   .segment = 0xB800,
                                                   .color_on = true},
                                           Adapter{.name = "McgaColourC",
                                                   .combination = 0x0C,
                                                   .ega = std::nullopt,
                                                   .equipment = 0x20,
                                                   .mode = 3,
                                                   .type = kMcgaColour,
                                                   .segment = 0xB800,
                                                   .color_on = true},
                                           Adapter{.name = "McgaMono",
                                                   .combination = 0x0B,
                                                   .ega = std::nullopt,
                                                   .equipment = 0x20,
                                                   .mode = 3,
                                                   .type = kMcgaMono,
                                                   .segment = 0xB800,
                                                   .color_on = false},
                                           Adapter{.name = "UnknownCodeIsCga",
                                                   .combination = 0x02,
                                                   .ega = std::nullopt,
                                                   .equipment = 0x20,
                                                   .mode = 3,
                                                   .type = kColourAdapter,
                                                   .segment = 0xB800,
                                                   .color_on = true},
                                           Adapter{.name = "EgaAnswersColour",
                                                   .combination = std::nullopt,
                                                   .ega = 0x00,
                                                   .equipment = 0x20,
                                                   .mode = 3,
                                                   .type = kEgaColour,
                                                   .segment = 0xB800,
                                                   .color_on = true},
                                           Adapter{.name = "EgaAnswersMono",
                                                   .combination = std::nullopt,
                                                   .ega = 0x01,
                                                   .equipment = 0x30,
                                                   .mode = 7,
                                                   .type = kEgaMono,
                                                   .segment = 0xB000,
                                                   .color_on = false},
                                           Adapter{.name = "EquipmentSaysMono",
                                                   .combination = std::nullopt,
                                                   .ega = std::nullopt,
                                                   .equipment = 0x30,
                                                   .mode = 7,
                                                   .type = kMonoAdapter,
                                                   .segment = 0xB000,
                                                   .color_on = false},
                                           Adapter{.name = "EquipmentOneBitIsCga",
                                                   .combination = std::nullopt,
                                                   .ega = std::nullopt,
                                                   .equipment = 0x10,
                                                   .mode = 3,
                                                   .type = kColourAdapter,
                                                   .segment = 0xB800,
                                                   .color_on = true},
                                           Adapter{.name = "CgaMode2",
                                                   .combination = std::nullopt,
                                                   .ega = std::nullopt,
                                                   .equipment = 0x20,
                                                   .mode = 2,
                                                   .type = kColourAdapter,
                                                   .segment = 0xB800,
                                                   .color_on = false}),
                         [](const auto& adapter) { return std::string(adapter.param.name); });

// Guards against caching the mode. DisplayInfo is built once, while the fake is in a colour mode,
// and the same const object has to give a different answer after the mode changes underneath it.
TEST(DisplayInfo, ColourFollowsTheModeAtTheTimeOfTheQuestion) {
  test::FakeVideo video;
  const platform::ConsoleServices console(video);
  const DisplayInfo display(video, console);
  EXPECT_TRUE(display.ColorOn());
  // The change goes straight to the fake, so DisplayInfo is not told of it and can learn of it
  // only by asking again.
  video.SetMode(2);
  EXPECT_FALSE(display.ColorOn());
  EXPECT_EQ(display.VideoMode(), 2);
}

// The depth follows the console services and may vary, while the width is 80 whatever the depth.
TEST(DisplayInfo, DepthIsWhatTheConsoleFoundAndWidthStays80) {
  test::FakeVideo tall(50);
  const platform::ConsoleServices tall_console(tall);
  const DisplayInfo fifty(tall, tall_console);
  EXPECT_EQ(fifty.Depth(), 50);
  EXPECT_EQ(fifty.Width(), 80);
  // Each cell takes two bytes, the character and its attribute, so 50 rows of 80 cells make 8000
  // bytes.
  EXPECT_EQ(fifty.ScreenBytes(), 50u * 80 * 2);

  test::FakeVideo old(25);
  // This has to come before the console services are built, since it is the console that settles
  // the depth.
  old.SetFont(std::nullopt);  // no font information: 25 rows assumed
  const platform::ConsoleServices old_console(old);
  EXPECT_EQ(DisplayInfo(old, old_console).Depth(), 25);
}

}  // namespace
}  // namespace zv
