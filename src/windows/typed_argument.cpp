/*
 * Converts from the ANSI code page through UTF-16 to code page 437; one character that either step
 * cannot convert makes the whole result none.
 */
#include <windows.h>

#include "terminal/charset/cp437.h"
#include "windows/windows_host.h"

namespace zv::host {

namespace {

constexpr wchar_t kFirstWide = 0x80;

}  // namespace

std::optional<std::string> TypedArgument(std::string_view text) {
  // MultiByteToWideChar fails on a length of 0, which would be taken for invalid text.
  if (text.empty()) return std::string();
  const int size = static_cast<int>(text.size());
  const int count =
      MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
  if (count <= 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(count), L'\0');
  MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), count);
  std::string bytes;
  for (const wchar_t c : wide) {
    // ASCII keeps its value; U+00E9, for one, goes through the table and becomes 82h.
    if (c < kFirstWide) {
      bytes += static_cast<char>(c);
      continue;
    }
    const std::optional<uint8_t> byte = terminal::UnicodeToCp437(static_cast<char32_t>(c));
    if (!byte) return std::nullopt;
    bytes += static_cast<char>(*byte);
  }
  return bytes;
}

}  // namespace zv::host
