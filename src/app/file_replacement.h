#pragma once
// Replacing a file without ever losing it: the new contents go into a new
// file beside it, reach the disk, and only then take the old one's name in
// one rename. Any failure leaves the old file as it was, removes the new
// one and stops with the run-time error.
#include <string>

#include "platform/file_services.h"

namespace zv {

// A file this user may not write (read-only, or a directory of that name)
// stops with error 5 before anything is written. A symbolic link stays:
// the file it points to is replaced. The old permission bits are kept.
void ReplaceFile(platform::FileServices& files, const std::string& name, const std::string& bytes);

}  // namespace zv
