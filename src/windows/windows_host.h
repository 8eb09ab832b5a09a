#pragma once
// What the program's entry needs of Windows: the console PC, the file
// services for the check, the change of directory and a file's full path.
#include <string>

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

}  // namespace zv::host
