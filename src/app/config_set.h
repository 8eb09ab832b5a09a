#pragma once
// zorvcfg --set: each value typed into its own field of the editor, on a
// screen nobody sees, and the file saved as the editor saves it.
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/outcome.h"
#include "platform/pc.h"

namespace zv {

// A value its field does not take; nothing is written.
inline constexpr int kValueRefused = 10;
// The file changed between this run's reading and its writing; nothing is
// written.
inline constexpr int kChangedMeanwhile = 11;

// Sets the values in the file `name` of the current directory, the others
// kept as read (the defaults without a file). "changed" on standard output
// when it wrote the file, "unchanged" when the file already held those
// bytes and was left alone; `shown` names the file in messages. A failing
// save leaves as platform::ProgramHalt.
Outcome SetSettings(const platform::Pc& pc, const std::string& name, const std::string& shown,
                    const std::vector<Assignment>& assignments);

}  // namespace zv
