/*
 * Fills lines greedily, in phrase order; the pieces are views into the caller's text, while the
 * lines returned are copies.
 */
#include "terminal/presenter/notice_lines.h"

namespace zv::terminal {
namespace {

// The pieces no line break may split: whole phrases where they fit.
std::vector<std::string_view> Pieces(const std::vector<std::string_view>& phrases,
                                     std::size_t width) {
  std::vector<std::string_view> pieces;
  for (std::string_view phrase : phrases) {
    if (phrase.size() <= width) {
      pieces.push_back(phrase);
      continue;
    }
    for (std::size_t at = phrase.find_first_not_of(' '); at != std::string_view::npos;
         at = phrase.find_first_not_of(' ', at)) {
      // The last word has no space after it: find gives npos, which min turns into the phrase's
      // end.
      const std::size_t end = std::min(phrase.find(' ', at), phrase.size());
      // A word wider than a line keeps only its first `width` characters: "terminal" at width 5
      // gives "termi".
      pieces.push_back(phrase.substr(at, std::min(end - at, width)));
      at = end;
    }
  }
  return pieces;
}

}  // namespace

std::vector<std::string> NoticeLines(const std::vector<std::string_view>& phrases,
                                     std::size_t width) {
  std::vector<std::string> lines;
  for (std::string_view piece : Pieces(phrases, width)) {
    // The 1 is the joining space: at width 9, "press" and "key" share a line, 5 + 1 + 3.
    if (!lines.empty() && lines.back().size() + 1 + piece.size() <= width) {
      lines.back() += ' ';
      lines.back() += piece;
    } else {
      lines.emplace_back(piece);
    }
  }
  return lines;
}

}  // namespace zv::terminal
