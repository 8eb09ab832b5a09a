#pragma once
// Letters, lower-case letters and the few punctuation marks the form layer
// and the picture fields ask about, with replaceable case conversions.
#include <bitset>
#include <cstdint>

namespace zv {

using CharSet = std::bitset<256>;
using CaseHook = uint8_t (*)(uint8_t ch);

// a..z to A..Z; every other character, those above 127 included, unchanged.
uint8_t PlainUpCase(uint8_t ch);
// A..Z to a..z; every other character unchanged.
uint8_t PlainLoCase(uint8_t ch);

class CharClasses {
 public:
  CharClasses();

  // Codes of 256 and more (keys without a character, mouse events) are
  // never letters nor punctuation.
  bool IsLower(uint16_t code) const;
  bool IsLetter(uint16_t code) const;
  bool IsPunctuation(uint16_t code) const;

  uint8_t UpCase(uint8_t ch) const { return UpCaseHook(ch); }
  uint8_t LoCase(uint8_t ch) const { return LoCaseHook(ch); }
  // The sets stay as they are whatever the hooks do.
  void SetUpCaseHook(CaseHook hook) { UpCaseHook = hook; }
  void SetLoCaseHook(CaseHook hook) { LoCaseHook = hook; }

  CharSet UpperLetters;
  CharSet LowerLetters;
  CharSet Punctuation;
  CaseHook UpCaseHook = PlainUpCase;
  CaseHook LoCaseHook = PlainLoCase;
};

extern CharClasses* Chars;

}  // namespace zv
