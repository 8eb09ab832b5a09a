#pragma once
// What the program's entry needs of Unix: the terminal PC, the file
// services for the check, the change of directory, a file's full path, and
// a command-line text as typing it gives it.
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "terminal/charset/charset.h"
#include "terminal/input/typed_text.h"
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

// The code page 437 bytes of a text in the locale's character set; none
// when a character has no byte there.
inline std::optional<std::string> TypedArgument(std::string_view text) {
  return terminal::TypedBytes(text, terminal::CharsetNamed(terminal::LocaleCodeset()));
}

}  // namespace zv::host
