#pragma once
// What the program's entry needs of Windows: the console PC, the file
// services for the check, the change of directory, a file's full path, and
// a command-line text as typing it gives it.
#include <optional>
#include <string>
#include <string_view>

#include "windows/console_pc.h"
#include "windows/windows_files.h"

namespace zv::host {

using Pc = windows::ConsolePc;
using PcUnusable = windows::ConsoleUnusable;
using DiskFiles = windows::WindowsFiles;

// Empty, or why the directory could not be made current.
std::string ChangeDirectory(const std::string& directory);

// Where a file is, as a full path (the name itself where none can be had).
std::string FullPath(const std::string& name);

// The code page 437 bytes of a text in the system's code page, as the
// command line gives it; none when a character has no byte there.
std::optional<std::string> TypedArgument(std::string_view text);

}  // namespace zv::host
