/*
 * Maps the errno of a failed system call to a run-time error number: codes with a number of their
 * own are matched whatever the step, and the rest fall back on the step that failed.
 */
#include "terminal/services/errno_numbers.h"

#include <cerrno>

#include "platform/run_errors.h"

namespace zv::terminal {

int RunErrorNumber(int error_number, FileStep step) {
  switch (error_number) {
    case ENOENT:
      return platform::kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return platform::kPathNotFound;
    case EMFILE:
    case ENFILE:
      return platform::kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EEXIST:
      return platform::kAccessDenied;
    default:
      return RunErrorNumberOfStep(step);
  }
}

int RunErrorNumberOfStep(FileStep step) {
  switch (step) {
    case FileStep::kRead:
      return platform::kDiskReadError;
    case FileStep::kWrite:
      return platform::kDiskWriteError;
    // An open shares the number of a refused access.
    case FileStep::kOpen:
      break;
  }
  return platform::kAccessDenied;
}

}  // namespace zv::terminal
