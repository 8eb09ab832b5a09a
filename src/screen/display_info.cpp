/*
 * Finds out which adapter is present and records its text memory and screen size. The constructor
 * does the detection once, and the results then stay fixed, while the video mode is read again at
 * each request. ColorOn combines the two, so its answer can change with the mode on a colour
 * adapter.
 */
#include "screen/display_info.h"

#include <algorithm>

namespace zv {

DisplayInfo* Display = nullptr;

namespace {

constexpr uint8_t kGreyTextMode = 2;
// Equipment list bits 4-5 both set: initial video mode 80 x 25 monochrome.
constexpr uint16_t kInitialMonoBits = 0x30;

// Active display code (BL) of the display combination answer to DisplayType.
uint8_t TypeFromCombination(uint8_t code) {
  switch (code) {
    case 0x00:
      return kNoDisplay;
    case 0x01:
      return kMonoAdapter;
    case 0x04:
      return kEgaColour;
    case 0x05:
      return kEgaMono;
    case 0x07:
      return kVgaMono;
    case 0x08:
      return kVgaColour;
    case 0x0A:
    case 0x0C:
      return kMcgaColour;
    case 0x0B:
      return kMcgaMono;
    default:
      return kColourAdapter;
  }
}

}  // namespace

DisplayInfo::DisplayInfo(platform::Video& video, const platform::ConsoleServices& console)
    : video_(video) {
  type_ = DetectType();
  // The segment is chosen from the current mode and the base address from the segment, so these
  // steps cannot be swapped.
  segment_ = platform::TextSegmentFor(VideoMode());
  base_ = video_.TextMemory(segment_);
  width_ = platform::kScreenColumns;
  depth_ = console.Rows();
}

// The sources are tried in turn: display combination, EGA information, then the equipment list.
// There both bits must be set, so 0x20 alone still means a colour adapter.
uint8_t DisplayInfo::DetectType() const {
  if (const auto code = video_.DisplayCombination()) return TypeFromCombination(*code);
  if (!video_.EgaInformation()) {
    return (video_.EquipmentList() & kInitialMonoBits) == kInitialMonoBits ? kMonoAdapter
                                                                           : kColourAdapter;
  }
  return video_.EgaInformation().value() == 0 ? kEgaColour : kEgaMono;
}

std::size_t DisplayInfo::ScreenBytes() const {
  // 80 columns by 25 rows take 4000 bytes; if the text memory is smaller, its size is the limit.
  return std::min(video_.TextMemoryBytes(), std::size_t{width_} * depth_ * 2);
}

bool DisplayInfo::ColorOn() const {
  switch (type_) {
    case kMonoAdapter:
    case kMcgaMono:
    case kEgaMono:
    case kVgaMono:
      return false;
    default:
      return VideoMode() != kGreyTextMode;
  }
}

}  // namespace zv
