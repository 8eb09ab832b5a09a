#pragma once
// Pieces of a file path.
#include <string>

namespace zv::platform {

// The directory a path names its file in: "." for a bare name, "/" for a
// file in the root.
inline std::string DirectoryOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace zv::platform
