#pragma once
// Setting a text into the input positions of a picture.
#include <string>
#include <string_view>

namespace zv {

// The picture characters that stand for an input position.
inline constexpr std::string_view InputChars = "#@!*";

inline bool IsInputChar(char c) {
  return InputChars.find(c) != std::string_view::npos;
}

// As long as the picture: the k-th input position shows the k-th character
// of the text, or `pad` past its end; other picture characters are copied.
// Text beyond the last input position is not shown.
std::string MergePicture(std::string_view text, std::string_view picture, char pad);

}  // namespace zv
