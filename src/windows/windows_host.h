#pragma once
// What the program's entry needs of Windows: the console PC, the file
// services for the check, and the change of directory.
#include <string>

#include "windows/console_pc.h"
#include "windows/windows_files.h"

namespace zv::host {

using Pc = windows::ConsolePc;
using PcUnusable = windows::ConsoleUnusable;
using DiskFiles = windows::WindowsFiles;

// Empty, or why the directory could not be made current.
std::string ChangeDirectory(const std::string& directory);

}  // namespace zv::host
