/*
 * Has Windows allocate and fill the message buffer, copies and trims the text, and converts it to
 * UTF-8.
 */
#include "windows/system_words.h"

#include <windows.h>

#include "windows/wide_text.h"

namespace zv::windows {

std::string SystemWords(uint32_t windows_error) {
  wchar_t* text = nullptr;
  // With ALLOCATE_BUFFER the call takes the pointer's address, hence the cast; IGNORE_INSERTS
  // leaves marks such as %1 alone, as no arguments are passed for them.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, windows_error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring words = length > 0 ? std::wstring(text, length) : L"";
  LocalFree(text);
  while (!words.empty() && (words.back() == L'\r' || words.back() == L'\n' ||
                            words.back() == L' ' || words.back() == L'.'))
    words.pop_back();
  return words.empty() ? "Windows error " + std::to_string(windows_error) : Utf8Of(words);
}

}  // namespace zv::windows
