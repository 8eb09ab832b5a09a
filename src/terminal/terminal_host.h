#pragma once
// What the program's entry needs of Unix: the terminal PC, the file
// services for the check, and the change of directory.
#include <unistd.h>

#include <cerrno>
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

}  // namespace zv::host
