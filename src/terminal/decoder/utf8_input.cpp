// UTF-8 input: a character that code page 437 has becomes its byte; every
// other character, and every malformed or overlong form, is dropped.
#include "terminal/decoder/utf8_input.h"

#include "terminal/charset/cp437.h"

namespace zv::terminal::decode {
namespace {

bool IsContinuation(uint8_t byte) {
  return (byte & 0xC0) == 0x80;
}

// The length of the form a lead byte starts and the bits it carries; 0 for
// bytes that start none (continuations, C0h, C1h, F5h and above).
int FormLength(uint8_t lead, char32_t& bits) {
  if (lead >= 0xC2 && lead <= 0xDF) {
    bits = lead & 0x1F;
    return 2;
  }
  if (lead >= 0xE0 && lead <= 0xEF) {
    bits = lead & 0x0F;
    return 3;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    bits = lead & 0x07;
    return 4;
  }
  return 0;
}

// The second byte rules out overlong forms, surrogates and code points past
// 10FFFFh.
bool SecondFits(uint8_t lead, uint8_t second) {
  if (lead == 0xE0) return second >= 0xA0;
  if (lead == 0xED) return second < 0xA0;
  if (lead == 0xF0) return second >= 0x90;
  if (lead == 0xF4) return second < 0x90;
  return true;
}

}  // namespace

Step ParseUtf8(std::string_view bytes) {
  const auto lead = static_cast<uint8_t>(bytes[0]);
  char32_t code_point = 0;
  const int length = FormLength(lead, code_point);
  if (length == 0) return Took(1);
  for (int i = 1; i < length; ++i) {
    if (static_cast<std::size_t>(i) >= bytes.size()) return NeedMore();
    const auto byte = static_cast<uint8_t>(bytes[static_cast<std::size_t>(i)]);
    // A byte that cannot continue the form is read afresh.
    if (!IsContinuation(byte) || (i == 1 && !SecondFits(lead, byte))) {
      return Took(static_cast<std::size_t>(i));
    }
    code_point = (code_point << 6) | (byte & 0x3F);
  }
  const auto used = static_cast<std::size_t>(length);
  // The glyphs of 01h..1Fh are left out: as typed keys those bytes are
  // Ctrl+letters, and a typed smiley must not act as Ctrl+A.
  const auto byte = UnicodeToCp437(code_point);
  if (!byte || *byte < 0x20) return Took(used);
  return Took(used, KeyPress{*byte, 0, 0});
}

}  // namespace zv::terminal::decode
