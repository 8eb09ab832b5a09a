/*
 * Walks a copy of the picture and overwrites its input positions: "12" in "##/#" with pad '_'
 * gives "12/_".
 */
#include "util/merge_picture.h"

#include "util/short_text.h"

namespace zv {

std::string MergePicture(std::string_view text, std::string_view picture, char pad) {
  std::string result = ShortText(picture);
  std::size_t k = 0;
  for (char& c : result) {
    if (!IsInputChar(c)) continue;
    c = k < text.size() ? text[k] : pad;
    ++k;
  }
  return result;
}

}  // namespace zv
