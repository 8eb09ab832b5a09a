#pragma once
// The small rules a text field is set up with: its case rule, justify rule
// and cursor rule, and its input flags. A rule given as a number becomes a
// named value through its checked constructor, the one place its range is
// checked.
#include <cstdint>

#include "platform/halt.h"

namespace zv {

// How a text field's stored text is cased.
enum class TextCase : uint8_t {
  kLower = 0,
  kUpper = 1,
  kCapitalised = 2,  // lower case, each word's first letter upper
  kAsTyped = 3,
};

// A number 0..3 as a case rule (TextCase), or run-time error 201.
inline TextCase CheckedTextCase(long long rule,
                                platform::SourceSite where = platform::SourceSite::Current()) {
  return static_cast<TextCase>(platform::RangeChecked<uint8_t>(rule, 0, 3, where));
}

// How a value is aligned in its field while the field has no focus.
enum class Alignment : uint8_t {
  kLeftAligned = 0,
  kCentred = 1,
  kRightAligned = 2,
};

// A number 0..2 as a justify rule (Alignment), or run-time error 201.
inline Alignment CheckedAlignment(long long rule,
                                  platform::SourceSite where = platform::SourceSite::Current()) {
  return static_cast<Alignment>(platform::RangeChecked<uint8_t>(rule, 0, 2, where));
}

// Where the cursor stands when a field is drawn or given a value.
enum class CursorPlace : uint8_t {
  kFirst = 0,      // on the first position
  kAfterLast = 1,  // after the last character
  kStays = 2,      // where it is
};

// A number 0..2 as a cursor rule (CursorPlace), or run-time error 201.
inline CursorPlace CheckedCursorPlace(
    long long rule, platform::SourceSite where = platform::SourceSite::Current()) {
  return static_cast<CursorPlace>(platform::RangeChecked<uint8_t>(rule, 0, 2, where));
}

// The input flag bits. Any byte is a flag set; bits other than these have
// no effect.
enum InputFlag : uint8_t {
  // Set in the default flags of new fields, though it changes nothing.
  kInertFlag = 0x01,
  // The first typed character replaces the whole text.
  kClearOnFirstKey = 0x08,
  // A character typed into a full field moves the focus on.
  kAutoAdvance = 0x10,
};

}  // namespace zv
