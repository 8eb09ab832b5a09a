#include "terminal/decoder/eight_bit_input.h"

#include "terminal/charset/cp437.h"

namespace zv::terminal::decode {

std::optional<KeyPress> EightBitPress(uint8_t byte, const Charset& charset) {
  const auto code_point = charset.CodePointOf(byte);
  if (!code_point) return std::nullopt;
  const auto code = UnicodeToCp437(*code_point);
  // As in UTF-8, the glyphs of 01h..1Fh would act as Ctrl+letters.
  if (!code || *code < 0x20) return std::nullopt;
  return KeyPress{*code, 0, 0};
}

}  // namespace zv::terminal::decode
