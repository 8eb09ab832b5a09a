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

// The name a path gives its file within its directory: the path itself for
// a bare name.
inline std::string NameOf(const std::string& path) {
  return path.substr(path.find_last_of('/') + 1);
}

}  // namespace zv::platform
