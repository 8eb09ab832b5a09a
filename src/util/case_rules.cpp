/*
 * Converts the case of whole texts byte by byte through the hooks of Chars, after ShortText has
 * been applied. CaseConvert picks the conversion for a rule; capitalising starts from the
 * lower-case result.
 */
#include "util/case_rules.h"

#include "input/char_classes.h"
#include "util/short_text.h"

namespace zv {

namespace {

// Chars is dereferenced for each byte, so it must be set before a non-empty text is converted.
std::string EachThrough(std::string_view text, uint8_t (CharClasses::*convert)(uint8_t) const) {
  std::string result = ShortText(text);
  for (char& c : result) c = static_cast<char>((Chars->*convert)(static_cast<uint8_t>(c)));
  return result;
}

}  // namespace

std::string TextToUpper(std::string_view text) {
  return EachThrough(text, &CharClasses::UpCase);
}

std::string TextToLower(std::string_view text) {
  return EachThrough(text, &CharClasses::LoCase);
}

std::string CapitaliseWords(std::string_view text) {
  std::string result = TextToLower(text);
  bool at_start = true;
  for (char& c : result) {
    const auto ch = static_cast<uint8_t>(c);
    // Characters that are not lower-case letters leave at_start set, so "(abc) x-y" becomes "(Abc)
    // X-y": the bracket is passed over, the hyphen starts nothing.
    if (at_start && Chars->IsLower(ch)) {
      c = static_cast<char>(Chars->UpCase(ch));
      at_start = false;
    } else if (!at_start && c == ' ') {
      at_start = true;
    }
  }
  return result;
}

std::string CaseConvert(TextCase rule, std::string_view text) {
  switch (rule) {
    case TextCase::kLower:
      return TextToLower(text);
    case TextCase::kUpper:
      return TextToUpper(text);
    case TextCase::kCapitalised:
      return CapitaliseWords(text);
    default:
      return ShortText(text);
  }
}

}  // namespace zv
