/*
 * Looks up scan codes in constant tables and keeps no state. ScanOfAscii picks a table by
 * character range and indexes it by the distance from the range's first character, so the order of
 * each table must follow ASCII. CursorKeyOf searches pointers to the header's constants, so its
 * result stays valid for the whole run.
 */
#include "terminal/decoder/scan_codes.h"

#include <array>

#include "platform/pc_facts.h"

namespace zv::terminal::scan {
namespace {

// 20h..40h: space, the shifted digits and the punctuation of the main block.
constexpr std::array<uint8_t, 33> kLow = {0x39, 0x02, 0x28, 0x04, 0x05, 0x06, 0x08, 0x28, 0x0A,
                                          0x0B, 0x09, 0x0D, 0x33, 0x0C, 0x34, 0x35, 0x0B, 0x02,
                                          0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x27,
                                          0x27, 0x33, 0x0D, 0x34, 0x35, 0x03};

// The keys after each letter block: [ \ ] ^ _ ` and { | } ~.
constexpr std::array<uint8_t, 6> kAfterCapitals = {0x1A, 0x2B, 0x1B, 0x07, 0x0C, 0x29};
constexpr std::array<uint8_t, 4> kAfterSmall = {0x1A, 0x2B, 0x1B, 0x29};

constexpr const CursorKey* kCursorKeys[] = {&kHome, &kUp,   &kPageUp,   &kLeft,   &kCentre, &kRight,
                                            &kEnd,  &kDown, &kPageDown, &kInsert, &kDelete};

}  // namespace

const CursorKey* CursorKeyOf(uint8_t plain) {
  for (const CursorKey* key : kCursorKeys) {
    if (key->plain == plain) return key;
  }
  return nullptr;
}

uint8_t ScanOfAscii(uint8_t character) {
  // A shifted character shares its key's code: '!' is 21h, entry 1, and '1' is 31h, entry 17, and
  // both hold 02h.
  if (character >= 0x20 && character <= 0x40) return kLow[character - 0x20];
  if (character >= 'A' && character <= 'Z') return platform::kLetterScanCodes[character - 'A'];
  if (character >= 'a' && character <= 'z') return platform::kLetterScanCodes[character - 'a'];
  if (character >= 0x5B && character <= 0x60) return kAfterCapitals[character - 0x5B];
  if (character >= 0x7B && character <= 0x7E) return kAfterSmall[character - 0x7B];
  // Control bytes, 7Fh and above end here.
  return 0;
}

}  // namespace zv::terminal::scan
