#pragma once
// The PC's text video services: the cell memory and the video BIOS calls
// the screen writer makes (mode, cursor, font, adapter questions).
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/pc_facts.h"

namespace zv::platform {

// The segment of the text memory: B000h in the monochrome mode, else B800h.
constexpr uint16_t TextSegmentFor(uint8_t video_mode) {
  return video_mode == kMonoTextMode ? 0xB000 : 0xB800;
}

struct CursorReading {
  uint8_t row = 0;     // from 0
  uint8_t column = 0;  // from 0
  uint8_t start_line = 0;
  uint8_t end_line = 0;
};

struct FontInfo {
  uint16_t char_height = 16;  // CX: scan lines per character
  uint8_t last_row = 24;      // DL: rows on screen minus one
};

class Video {
 public:
  virtual ~Video() = default;

  // The text cell memory at segment:0000 (B800h colour, B000h monochrome):
  // two bytes per cell, character then attribute, row after row.
  virtual uint8_t* TextMemory(uint16_t segment) = 0;
  virtual std::size_t TextMemoryBytes() const = 0;

  virtual uint8_t VideoMode() = 0;   // int 10h AH=0Fh, AL
  virtual uint8_t ActivePage() = 0;  // int 10h AH=0Fh, BH
  virtual void SetVideoMode(uint8_t mode) = 0;
  virtual CursorReading ReadCursor(uint8_t page) = 0;
  virtual void SetCursorPosition(uint8_t page, uint8_t row, uint8_t column) = 0;
  // CH=20h switches the cursor off.
  virtual void SetCursorType(uint8_t start_line, uint8_t end_line) = 0;

  // Font information (AX=1130h); nullopt when the adapter does not answer.
  virtual std::optional<FontInfo> FontInformation() = 0;
  // Display combination code (AH=1Ah): the active display code in BL, or
  // nullopt when AL does not come back as 1Ah.
  virtual std::optional<uint8_t> DisplayCombination() = 0;
  // EGA information (AH=12h, BX=0010h): BH, or nullopt when BX stays 0010h.
  virtual std::optional<uint8_t> EgaInformation() = 0;
  virtual uint16_t EquipmentList() = 0;  // int 11h, AX
};

}  // namespace zv::platform
