#include <windows.h>

#include "windows/system_words.h"
#include "windows/windows_host.h"

namespace zv::host {

// The name comes from the command line, in the system's code page.
std::string ChangeDirectory(const std::string& directory) {
  if (SetCurrentDirectoryA(directory.c_str())) return "";
  return windows::SystemWords(GetLastError());
}

}  // namespace zv::host
