#pragma once
// A text copied onto the heap and owned: a length byte, then the characters.
#include <cstddef>
#include <memory>
#include <string_view>

namespace zv {

class HeapText {
 public:
  // Replaces the copy with one of `text` (cut to 255 characters). When the
  // heap cannot give the bytes nothing changes and the answer is false.
  bool Assign(std::string_view text);
  bool Stored() const { return bytes_ != nullptr; }
  // The empty text when nothing is stored.
  std::string_view View() const;
  std::size_t Length() const { return View().size(); }

 private:
  std::unique_ptr<char[]> bytes_;
};

}  // namespace zv
