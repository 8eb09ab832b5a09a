#pragma once
// The few terminfo questions the session asks. Kept apart because term.h
// defines macros (columns, lines, buttons ...) that clash with our names.
#include <optional>
#include <string>

namespace zv::terminal {

// Loads the description of terminal type `term` for the tty `fd`.
bool LoadTerminfo(const std::string& term, int fd);
// A numeric capability; -1 when absent.
int TerminfoNumber(const char* name);
// A boolean capability; false when absent.
bool TerminfoFlag(const char* name);
// A string capability without its padding marks ("$<5>"); nullopt when absent.
std::optional<std::string> TerminfoString(const char* name);

}  // namespace zv::terminal
