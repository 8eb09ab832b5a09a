/*
 * Builds the new copy completely before releasing the old one, so a view of this text may be
 * assigned back.
 */
#include "form/heap_text.h"

#include <cstring>
#include <new>
#include <string>

#include "screen/screen_types.h"

namespace zv {

bool HeapText::Assign(std::string_view text) {
  const std::string copy = ShortText(text);
  char* bytes = new (std::nothrow) char[copy.size() + 1];
  if (bytes == nullptr) return false;
  bytes[0] = static_cast<char>(copy.size());
  std::memcpy(bytes + 1, copy.data(), copy.size());
  bytes_.reset(bytes);
  return true;
}

std::string_view HeapText::View() const {
  if (!bytes_) return {};
  // Read as unsigned, so a length of 200 does not turn negative.
  return {bytes_.get() + 1, static_cast<uint8_t>(bytes_[0])};
}

}  // namespace zv
