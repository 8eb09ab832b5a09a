#include "terminal/services/errno_numbers.h"

#include <cerrno>

namespace zv::terminal {

int RunErrorNumber(int error_number, FileStep step) {
  switch (error_number) {
    case ENOENT:
      return 2;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return 3;
    case EMFILE:
    case ENFILE:
      return 4;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EEXIST:
      return 5;
    default:
      break;
  }
  switch (step) {
    case FileStep::kRead:
      return 100;
    case FileStep::kWrite:
      return 101;
    case FileStep::kOpen:
      break;
  }
  return 5;
}

}  // namespace zv::terminal
