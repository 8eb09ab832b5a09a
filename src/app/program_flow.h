#pragma once
// The program from start-up to its end, and the small routines of its own
// module.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_services.h"
#include "platform/pc.h"

namespace zv {

// True when the file opens for reading and writing and closes again
// without an error; an empty name is never looked for. Both open the file
// the name itself names: a link there is not followed.
bool FileExists(platform::FileServices& files, const std::string& name);

// True when the file opens for reading and closes again without an error.
bool FileReadable(platform::FileServices& files, const std::string& name);

// "-5", "0", "32767": no blanks, no leading zeros, no "+".
std::string IntText(int32_t value);

// a..z to A..Z; every other byte, those above 127 included, as it is.
std::string UpperText(std::string text);

// How an edit run ended: its exit code, and whether the file was written.
struct ProgramEnd {
  int code = 0;
  bool saved = false;
};

// Start-up, then bind the file (ZORVANE.CFG unless given), load it, edit
// it, clear the screen; what was found of the file's name before comes
// first among the load's findings. Failures leave as platform::ProgramHalt.
ProgramEnd RunProgram(const platform::Pc& pc, const std::string& name = "ZORVANE.CFG",
                      const std::vector<std::string>& name_findings = {});

}  // namespace zv
