/*
 * Asks for the size first, then for the path; a failure of either call gives the name back
 * unchanged.
 */
#include <windows.h>

#include <vector>

#include "windows/windows_host.h"

namespace zv::host {

std::string FullPath(const std::string& name) {
  const DWORD size = GetFullPathNameA(name.c_str(), 0, nullptr, nullptr);
  if (size == 0) return name;
  std::vector<char> path(size);
  const DWORD written = GetFullPathNameA(name.c_str(), size, path.data(), nullptr);
  // size counts the closing null, written does not; size or more means the path outgrew the buffer
  // between the calls.
  if (written == 0 || written >= size) return name;
  return std::string(path.data(), written);
}

}  // namespace zv::host
