#pragma once
// UTF-8 and the UTF-16 of the wide-character Win32 calls.
#include <string>

namespace zv::windows {

std::wstring WideOf(const std::string& utf8);
std::string Utf8Of(const std::wstring& wide);

}  // namespace zv::windows
