#pragma once
// The system's words for a Win32 error code, as strerror gives them on Unix.
#include <cstdint>
#include <string>

namespace zv::windows {

// Without the closing full stop and line end; the number where the system
// has no words.
std::string SystemWords(uint32_t windows_error);

}  // namespace zv::windows
