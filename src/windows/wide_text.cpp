/*
 * Each conversion calls Windows twice, for the size and then the text, with explicit lengths, so
 * embedded nulls are kept.
 */
#include "windows/wide_text.h"

#include <windows.h>

namespace zv::windows {

std::wstring WideOf(const std::string& utf8) {
  // Without MB_ERR_INVALID_CHARS malformed UTF-8 is replaced, not refused. An empty string gives
  // size 0 and so an empty result.
  const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
  std::wstring wide(std::size_t(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), wide.data(), size);
  return wide;
}

std::string Utf8Of(const std::wstring& wide) {
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(std::size_t(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), utf8.data(), size, nullptr,
                      nullptr);
  return utf8;
}

}  // namespace zv::windows
