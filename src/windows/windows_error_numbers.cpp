/*
 * Sorts Win32 codes into fixed run-time errors whatever the step was; the step decides only for
 * codes without a case.
 */
#include "windows/windows_error_numbers.h"

#include <windows.h>

#include "platform/run_errors.h"

namespace zv::windows {

int WindowsRunErrorNumber(uint32_t windows_error, FileStep step) {
  switch (windows_error) {
    case ERROR_FILE_NOT_FOUND:
      return platform::kFileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_CANT_RESOLVE_FILENAME:
      return platform::kPathNotFound;
    case ERROR_TOO_MANY_OPEN_FILES:
      return platform::kTooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
    // WindowsFiles::Open also passes this code itself, when an open that follows links fails on a
    // directory.
    case ERROR_DIRECTORY:
    case ERROR_PRIVILEGE_NOT_HELD:
      return platform::kAccessDenied;
    default:
      // ERROR_DISK_FULL, for one, ends up here, so a write that meets it gets the write step's
      // number.
      return terminal::RunErrorNumberOfStep(step);
  }
}

}  // namespace zv::windows
