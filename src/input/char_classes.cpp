/*
 * Classifies characters by set lookup and converts ASCII case by arithmetic. Each CharClasses
 * copies the three constant sets when built, so later changes to its sets touch no other object.
 */
#include "input/char_classes.h"

namespace zv {

CharClasses* Chars = nullptr;

namespace {

CharSet Range(uint8_t first, uint8_t last) {
  CharSet set;
  // The counter is wider than a byte: with last = 255 a uint8_t would wrap to 0 and the loop would
  // not end.
  for (unsigned ch = first; ch <= last; ++ch) set.set(ch);
  return set;
}

CharSet PunctuationMarks() {
  CharSet set;
  for (const char ch : {' ', ',', '.', ':', ';'}) set.set(static_cast<uint8_t>(ch));
  return set;
}

const CharSet kUpperLetters = Range('A', 'Z');
const CharSet kLowerLetters = Range('a', 'z');
const CharSet kPunctuation = PunctuationMarks();

}  // namespace

uint8_t PlainUpCase(uint8_t ch) {
  return (ch >= 'a' && ch <= 'z') ? static_cast<uint8_t>(ch - 'a' + 'A') : ch;
}

uint8_t PlainLoCase(uint8_t ch) {
  return (ch >= 'A' && ch <= 'Z') ? static_cast<uint8_t>(ch - 'A' + 'a') : ch;
}

CharClasses::CharClasses()
    : UpperLetters(kUpperLetters), LowerLetters(kLowerLetters), Punctuation(kPunctuation) {}

bool CharClasses::IsLower(uint16_t code) const {
  // The bound is tested first because bitset::test throws for positions past 255.
  return code < 256 && LowerLetters.test(code);
}

bool CharClasses::IsLetter(uint16_t code) const {
  return code < 256 && (UpperLetters.test(code) || LowerLetters.test(code));
}

bool CharClasses::IsPunctuation(uint16_t code) const {
  return code < 256 && Punctuation.test(code);
}

}  // namespace zv
