#pragma once
// What a rename would take from a file unless it is given to the new one:
// its security descriptor (owner, group, access list) and its attributes.
#include <windows.h>

#include <string>

namespace zv::windows {

// Gives `fresh` the owner, group and DACL of `old`, exactly, with its
// protection from inherited entries, and reads them back to be sure.
// ERROR_SUCCESS, the error of the call that failed, or ERROR_ACCESS_DENIED
// when the new file came out otherwise. `old` must be open with
// READ_CONTROL, `fresh` with READ_CONTROL, WRITE_DAC and WRITE_OWNER.
DWORD GiveDescriptor(HANDLE old, HANDLE fresh);

// Gives `fresh` the read-only, hidden, system and not-indexed attributes of
// `old`, and the archive one that marks every changed file. ERROR_SUCCESS,
// the error of the call that failed, or ERROR_NOT_SUPPORTED for an old file
// with attributes a new one cannot simply be given (compressed, encrypted,
// sparse, offline, temporary and the like).
DWORD GiveAttributes(HANDLE old, HANDLE fresh);

// The attributes with read-only set or cleared and the others kept.
DWORD WithReadOnly(DWORD attributes, bool read_only);

}  // namespace zv::windows
