#pragma once
// The program from start-up to its end, and the small routines of its own
// module.
#include <cstdint>
#include <string>

#include "platform/file_services.h"
#include "platform/pc.h"

namespace zv {

// True when the file opens for reading and writing and closes again
// without an error; an empty name is never looked for.
bool FileExists(platform::FileServices& files, const std::string& name);

// "-5", "0", "32767": no blanks, no leading zeros, no "+".
std::string IntText(int32_t value);

// a..z to A..Z; every other byte, those above 127 included, as it is.
std::string UpperText(std::string text);

// How an edit run ended: its exit code, and whether ZORVANE.CFG was written.
struct ProgramEnd {
  int code = 0;
  bool saved = false;
};

// Start-up, then bind ZORVANE.CFG, load it, edit it, clear the screen.
// Failures leave as platform::ProgramHalt.
ProgramEnd RunProgram(const platform::Pc& pc);

}  // namespace zv
