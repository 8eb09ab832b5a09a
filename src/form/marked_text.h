#pragma once
// Texts with highlight marks ("~") in them.
#include <cstddef>
#include <string_view>

namespace zv {

// How many characters the text shows: its length without the marks.
std::size_t VisibleLength(std::string_view text, char marker);

}  // namespace zv
