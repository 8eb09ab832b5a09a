#pragma once
// Which video adapter is present and where its text screen lives.
#include <cstddef>
#include <cstdint>

#include "platform/console.h"
#include "platform/video.h"

namespace zv {

// Adapter codes of DisplayType.
inline constexpr uint8_t kNoDisplay = 0;
inline constexpr uint8_t kMonoAdapter = 1;
inline constexpr uint8_t kColourAdapter = 2;
inline constexpr uint8_t kMcgaMono = 3;
inline constexpr uint8_t kMcgaColour = 4;
inline constexpr uint8_t kEgaMono = 5;
inline constexpr uint8_t kEgaColour = 6;
inline constexpr uint8_t kVgaMono = 7;
inline constexpr uint8_t kVgaColour = 8;

class DisplayInfo {
 public:
  // Detects the adapter; the screen's depth is the one the console layer
  // found when it started.
  DisplayInfo(platform::Video& video, const platform::ConsoleServices& console);

  uint8_t Width() const { return width_; }
  uint8_t Depth() const { return depth_; }
  uint8_t* BaseOfScreen() const { return base_; }
  uint16_t BaseSegment() const { return segment_; }
  // Bytes of the text screen's cell memory that belong to the screen.
  std::size_t ScreenBytes() const;
  uint8_t DisplayType() const { return type_; }
  // Asked afresh each time: a program may switch modes after start-up.
  uint8_t VideoMode() const { return video_.VideoMode(); }
  bool ColorOn() const;

 private:
  uint8_t DetectType() const;

  platform::Video& video_;
  uint8_t width_ = platform::kScreenColumns;
  uint8_t depth_ = 25;
  uint8_t* base_ = nullptr;
  uint16_t segment_ = 0;
  uint8_t type_ = kNoDisplay;
};

extern DisplayInfo* Display;

}  // namespace zv
