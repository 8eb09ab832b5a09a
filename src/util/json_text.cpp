#include "util/json_text.h"

#include <cstdio>

namespace zv {

namespace {

// Control bytes and DEL stay themselves; the rest are the character set's.
constexpr uint8_t kFirstPlain = 0x20, kLastPlain = 0x7E;

// \uXXXX for one code point of the basic plane; code page 437 has no other.
std::string Escaped(char32_t code_point) {
  char escape[7];
  std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(code_point & 0xFFFF));
  return escape;
}

}  // namespace

std::string JsonString(std::string_view bytes, CodePointOf code_point) {
  std::string json(1, '"');
  for (const char c : bytes) {
    const auto byte = static_cast<uint8_t>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (byte >= kFirstPlain && byte <= kLastPlain) {
      json += c;
    } else {
      json += Escaped(byte > kLastPlain + 1 ? code_point(byte) : byte);
    }
  }
  return json + '"';
}

}  // namespace zv
