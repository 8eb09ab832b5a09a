#pragma once
// The string utilities take and give texts of at most 255 characters; a
// longer argument keeps its first characters, as a text variable would.
#include <cstddef>
#include <string>
#include <string_view>

namespace zv {

inline constexpr std::size_t kShortTextMax = 255;

inline std::string ShortText(std::string_view text) {
  return std::string(text.substr(0, kShortTextMax));
}

}  // namespace zv
