#pragma once
// Texts as JSON strings.
#include <cstdint>
#include <string>
#include <string_view>

namespace zv {

// The Unicode code point a byte of the text's character set stands for.
using CodePointOf = char32_t (*)(uint8_t);

// `bytes` as a quoted JSON string in plain ASCII: quote and backslash
// escaped, control bytes and 7Fh as \u00XX of the byte itself, bytes above
// 7Fh as \uXXXX of the code point they stand for.
std::string JsonString(std::string_view bytes, CodePointOf code_point);

}  // namespace zv
