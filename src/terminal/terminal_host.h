#pragma once
// What the program's entry needs of Unix: the terminal PC, the file
// services for the check, the change of directory and a file's full path.
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "terminal/services/posix_files.h"
#include "terminal/services/terminal_pc.h"

namespace zv::host {

using Pc = terminal::TerminalPc;
using PcUnusable = terminal::TerminalUnusable;
using DiskFiles = terminal::PosixFiles;

// Empty, or why the directory could not be made current.
inline std::string ChangeDirectory(const std::string& directory) {
  return ::chdir(directory.c_str()) == 0 ? "" : std::strerror(errno);
}

// Where a file is, as a full path: the file a symbolic link names, since
// that is the one a save writes; the current directory and the name where
// the file cannot be found.
inline std::string FullPath(const std::string& name) {
  char resolved[PATH_MAX];
  if (::realpath(name.c_str(), resolved) != nullptr) return resolved;
  char directory[PATH_MAX];
  if (::getcwd(directory, sizeof directory) == nullptr) return name;
  return std::string(directory) + "/" + name;
}

}  // namespace zv::host
