#pragma once
// The lines of a notice on a terminal of a given width.
#include <string>
#include <string_view>
#include <vector>

namespace zv::terminal {

// The phrases in as few lines of at most `width` characters as they fill,
// a space between phrases on a line; a phrase is broken into its words only
// when it is wider than a line, and a word wider than that is cut.
std::vector<std::string> NoticeLines(const std::vector<std::string_view>& phrases,
                                     std::size_t width);

}  // namespace zv::terminal
