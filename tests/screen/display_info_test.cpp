#include "screen/display_info.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/fake_video.h"

namespace zv {
namespace {

struct Adapter {
  const char* name;
  std::optional<uint8_t> combination;
  std::optional<uint8_t> ega;
  uint16_t equipment;
  uint8_t mode;
  uint8_t type;
  uint16_t segment;
  bool color_on;
};

class DisplayDetection : public ::testing::TestWithParam<Adapter> {};

TEST_P(DisplayDetection, FindsTypeBaseAndColour) {
  const Adapter& a = GetParam();
  fake::FakeVideo video;
  video.SetCombination(a.combination);
  video.SetEga(a.ega);
  video.SetEquipment(a.equipment);
  video.SetMode(a.mode);
  const platform::ConsoleServices console(video);
  const DisplayInfo display(video, console);
  EXPECT_EQ(display.DisplayType(), a.type);
  EXPECT_EQ(display.BaseSegment(), a.segment);
  EXPECT_EQ(video.LastSegment(), a.segment);
  EXPECT_EQ(display.ColorOn(), a.color_on);
  EXPECT_EQ(display.Width(), 80);
  EXPECT_EQ(display.Depth(), 25);
}

INSTANTIATE_TEST_SUITE_P(
    Adapters, DisplayDetection,
    ::testing::Values(
        Adapter{"VgaColourMode3", 0x08, std::nullopt, 0x20, 3, 8, 0xB800, true},
        Adapter{"VgaColourMode2", 0x08, std::nullopt, 0x20, 2, 8, 0xB800, false},
        Adapter{"MonoMode7", 0x01, std::nullopt, 0x30, 7, 1, 0xB000, false},
        Adapter{"NoneReported", 0x00, std::nullopt, 0x20, 3, 0, 0xB800, true},
        Adapter{"EgaColourCode", 0x04, std::nullopt, 0x20, 3, 6, 0xB800, true},
        Adapter{"EgaMonoCode", 0x05, std::nullopt, 0x20, 3, 5, 0xB800, false},
        Adapter{"VgaMono", 0x07, std::nullopt, 0x30, 7, 7, 0xB000, false},
        Adapter{"McgaColourA", 0x0A, std::nullopt, 0x20, 3, 4, 0xB800, true},
        Adapter{"McgaColourC", 0x0C, std::nullopt, 0x20, 3, 4, 0xB800, true},
        Adapter{"McgaMono", 0x0B, std::nullopt, 0x20, 3, 3, 0xB800, false},
        Adapter{"UnknownCodeIsCga", 0x02, std::nullopt, 0x20, 3, 2, 0xB800, true},
        Adapter{"EgaAnswersColour", std::nullopt, 0x00, 0x20, 3, 6, 0xB800, true},
        Adapter{"EgaAnswersMono", std::nullopt, 0x01, 0x30, 7, 5, 0xB000, false},
        Adapter{"EquipmentSaysMono", std::nullopt, std::nullopt, 0x30, 7, 1, 0xB000, false},
        Adapter{"EquipmentOneBitIsCga", std::nullopt, std::nullopt, 0x10, 3, 2, 0xB800, true},
        Adapter{"CgaMode2", std::nullopt, std::nullopt, 0x20, 2, 2, 0xB800, false}),
    [](const auto& adapter) { return std::string(adapter.param.name); });

TEST(DisplayInfo, ColourFollowsTheModeAtTheTimeOfTheQuestion) {
  fake::FakeVideo video;
  const platform::ConsoleServices console(video);
  const DisplayInfo display(video, console);
  EXPECT_TRUE(display.ColorOn());
  video.SetMode(2);
  EXPECT_FALSE(display.ColorOn());
  EXPECT_EQ(display.VideoMode(), 2);
}

TEST(DisplayInfo, DepthIsWhatTheConsoleFoundAndWidthStays80) {
  fake::FakeVideo tall(50);
  const platform::ConsoleServices tall_console(tall);
  const DisplayInfo fifty(tall, tall_console);
  EXPECT_EQ(fifty.Depth(), 50);
  EXPECT_EQ(fifty.Width(), 80);
  EXPECT_EQ(fifty.ScreenBytes(), 50u * 80 * 2);

  fake::FakeVideo old(25);
  old.SetFont(std::nullopt);  // no font information: 25 rows assumed
  const platform::ConsoleServices old_console(old);
  EXPECT_EQ(DisplayInfo(old, old_console).Depth(), 25);
}

}  // namespace
}  // namespace zv
