#pragma once
// Whether a file belongs to the user this program runs as.
#include <windows.h>

namespace zv::windows {

// The file's owner is this process's user; false where either cannot be
// told. `file` must be open with READ_CONTROL.
bool OwnedByThisUser(HANDLE file);

}  // namespace zv::windows
