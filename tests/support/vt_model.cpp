#include "support/vt_model.h"

#include <algorithm>

namespace zv::test {
namespace {

std::vector<int> Numbers(std::string_view params) {
  std::vector<int> numbers{0};
  for (char c : params) {
    if (c == ';') {
      numbers.push_back(0);
    } else if (c >= '0' && c <= '9') {
      numbers.back() = numbers.back() * 10 + (c - '0');
    }
  }
  return numbers;
}

int OrOne(int n) {
  return n == 0 ? 1 : n;
}

}  // namespace

void VtModel::Feed(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte == 0x1B && i + 1 < bytes.size() && bytes[i + 1] == '[') {
      i = Csi(bytes, i + 2);
    } else if (byte == '\r') {
      x_ = 1;
      ++i;
    } else if (byte < 0x20 || byte == 0x7F) {
      unknown_.push_back(std::string(1, char(byte)));
      ++i;
    } else {
      i = Utf8(bytes, i);
    }
  }
}

std::size_t VtModel::Csi(std::string_view bytes, std::size_t at) {
  std::size_t end = at;
  while (end < bytes.size() && (bytes[end] < 0x40 || bytes[end] > 0x7E)) ++end;
  const std::string whole = "\x1b[" + std::string(bytes.substr(at, end + 1 - at));
  Execute(bytes.substr(at, end - at), bytes[end], whole);
  return end + 1;
}

void VtModel::Execute(std::string_view params, char final_byte, const std::string& whole) {
  const std::vector<int> n = Numbers(params);
  const bool is_private = !params.empty() && params[0] == '?';
  if (is_private && (params == "?25" && (final_byte == 'h' || final_byte == 'l'))) {
    visible_ = final_byte == 'h';
    return;
  }
  if ((is_private && final_byte == 'c') || (params.ends_with(" ") && final_byte == 'q')) {
    shape_code_ = whole;
    return;
  }
  if (is_private) {
    unknown_.push_back(whole);
    return;
  }
  switch (final_byte) {
    case 'H':
      y_ = std::clamp(OrOne(n[0]), 1, rows_);
      x_ = std::clamp(OrOne(n.size() > 1 ? n[1] : 1), 1, columns_);
      return;
    case 'G':
      x_ = std::clamp(OrOne(n[0]), 1, columns_);
      return;
    case 'C':
      x_ = std::min(x_ + OrOne(n[0]), columns_);
      return;
    case 'D':
      x_ = std::max(x_ - OrOne(n[0]), 1);
      return;
    case 'A':
      y_ = std::max(y_ - OrOne(n[0]), 1);
      return;
    case 'B':
      y_ = std::min(y_ + OrOne(n[0]), rows_);
      return;
    case 'J':
      if (n[0] == 2) std::fill(cells_.begin(), cells_.end(), VtCell{U' ', Pen{}});
      return;
    case 'm':
      Sgr(n);
      return;
    default:
      unknown_.push_back(whole);
  }
}

void VtModel::Sgr(const std::vector<int>& codes) {
  for (int code : codes) {
    if (code == 0)
      pen_ = Pen{};
    else if (code == 1)
      pen_.bold = true;
    else if (code == 4)
      pen_.underline = true;
    else if (code == 5)
      pen_.blink = true;
    else if (code == 7)
      pen_.reverse = true;
    else if (code == 22)
      pen_.bold = false;
    else if (code == 24)
      pen_.underline = false;
    else if (code == 25)
      pen_.blink = false;
    else if (code == 27)
      pen_.reverse = false;
    else if (code >= 30 && code <= 37)
      pen_.foreground = code - 30;
    else if (code == 39)
      pen_.foreground = -1;
    else if (code >= 90 && code <= 97)
      pen_.foreground = code - 90 + 8;
    else if (code >= 40 && code <= 47)
      pen_.background = code - 40;
    else if (code == 49)
      pen_.background = -1;
    else
      unknown_.push_back("SGR " + std::to_string(code));
  }
}

// Autowrap off: a glyph in the last column leaves the cursor there.
void VtModel::Print(char32_t glyph) {
  cells_[(y_ - 1) * columns_ + (x_ - 1)] = {glyph, pen_};
  if (x_ < columns_) ++x_;
}

std::size_t VtModel::Utf8(std::string_view bytes, std::size_t at) {
  const auto lead = static_cast<unsigned char>(bytes[at]);
  const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
  for (int i = 1; i < length; ++i)
    c = (c << 6) | (static_cast<unsigned char>(bytes[at + i]) & 0x3F);
  Print(c);
  return at + std::size_t(length);
}

}  // namespace zv::test
