#pragma once
// What the program's entry needs of Unix: the terminal PC, the file
// services for the check, the change of directory, and a command-line
// text as typing it gives it.
#include <unistd.h>

#include <cerrno>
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

// The code page 437 bytes of a text in the locale's character set; none
// when a character has no byte there.
inline std::optional<std::string> TypedArgument(std::string_view text) {
  return terminal::TypedBytes(text, terminal::CharsetNamed(terminal::LocaleCodeset()));
}

}  // namespace zv::host
