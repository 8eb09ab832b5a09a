#pragma once
// The run-time error number a failed Win32 call stands for, beside the
// errno table of the Unix build.
#include <cstdint>

#include "terminal/services/errno_numbers.h"

namespace zv::windows {

using terminal::FileStep;

// File not found 2; path not found, a bad name or drive 3; too many open
// files 4; access denied, sharing and lock violations, write protection, a
// name that exists, a directory 5; otherwise by step: 100 on a read, 101 on
// a write (a full disk and the rest), 5 on an open.
int WindowsRunErrorNumber(uint32_t windows_error, FileStep step);

}  // namespace zv::windows
