/*
 * Walks the text from front to back, copying ASCII and handing each other character to the
 * decoder's UTF-8 or 8-bit routine; one failure ends the whole conversion.
 */
#include "terminal/input/typed_text.h"

#include "terminal/decoder/eight_bit_input.h"
#include "terminal/decoder/utf8_input.h"

namespace zv::terminal {

namespace {

constexpr uint8_t kFirstEightBit = 0x80;

// The code page 437 byte of one character at the front of a UTF-8 text,
// and how many bytes it took.
std::optional<uint8_t> Utf8Character(std::string_view text, std::size_t& used) {
  const decode::Step step = decode::ParseUtf8(text);
  used = step.used;
  // A sequence cut short by the end of the text fails too, as no more bytes will follow.
  if (step.need_more || !step.event) return std::nullopt;
  const auto* key = std::get_if<KeyPress>(&*step.event);
  if (key == nullptr) return std::nullopt;
  return key->character;
}

std::optional<uint8_t> EightBitCharacter(uint8_t byte, const Charset& charset) {
  const std::optional<KeyPress> key = decode::EightBitPress(byte, charset);
  if (!key) return std::nullopt;
  return key->character;
}

}  // namespace

std::optional<std::string> TypedBytes(std::string_view text, const Charset& charset) {
  std::string bytes;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<uint8_t>(text[i]);
    // Stays 1 except for UTF-8: C3h A9h should give the byte 82h and a step of 2.
    std::size_t used = 1;
    std::optional<uint8_t> typed = byte;
    if (byte >= kFirstEightBit) {
      typed =
          charset.IsUtf8() ? Utf8Character(text.substr(i), used) : EightBitCharacter(byte, charset);
    }
    // Tested before `i` moves, so a failed parse's `used` is never stepped by.
    if (!typed) return std::nullopt;
    bytes += static_cast<char>(*typed);
    i += used;
  }
  return bytes;
}

}  // namespace zv::terminal
