#include "terminal/decoder/meta_bit_input.h"

#include <cstdint>

#include "terminal/decoder/plain_keys.h"

namespace zv::terminal::decode {
namespace {

constexpr uint8_t kMetaBit = 0x80;

// The key of a character with bit 7 set: a printable ASCII one.
std::optional<Step> AltOf(uint32_t code_point, std::size_t used) {
  if (code_point < kMetaBit + 0x20 || code_point > 0xFF) return std::nullopt;
  const auto key = AltPress(static_cast<uint8_t>(code_point - kMetaBit));
  if (!key) return std::nullopt;
  return Took(used, *key);
}

}  // namespace

// In UTF-8, U+00A0..U+00FF are C2 or C3 and one continuation byte.
std::optional<Step> ParseMetaBit(std::string_view bytes, bool utf8) {
  const auto first = static_cast<uint8_t>(bytes[0]);
  if (!utf8) return AltOf(first, 1);
  if (first != 0xC2 && first != 0xC3) return std::nullopt;
  if (bytes.size() < 2) return NeedMore();
  const auto second = static_cast<uint8_t>(bytes[1]);
  if ((second & 0xC0) != 0x80) return std::nullopt;
  return AltOf(uint32_t(first & 0x1F) << 6 | (second & 0x3F), 2);
}

}  // namespace zv::terminal::decode
