/*
 * Wraps the curses terminfo lookups; LoadTerminfo must succeed first, as they read the description
 * it made current.
 */
#include "terminal/session/terminfo_query.h"

#include <curses.h>
#include <term.h>

namespace zv::terminal {

bool LoadTerminfo(const std::string& term, int fd) {
  // Given somewhere to put the error, setupterm returns on failure instead of printing a message
  // and exiting.
  int error = 0;
  return setupterm(term.c_str(), fd, &error) == OK;
}

int TerminfoNumber(const char* name) {
  const int value = tigetnum(name);
  // tigetnum's -2, for a name that is not numeric, becomes -1 too.
  return value < 0 ? -1 : value;
}

bool TerminfoFlag(const char* name) {
  return tigetflag(name) > 0;
}

std::optional<std::string> TerminfoString(const char* name) {
  const char* value = tigetstr(name);
  // Null for absent, (char*)-1 for a name that is no string capability.
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return std::nullopt;
  std::string text = value;
  for (auto start = text.find("$<"); start != std::string::npos; start = text.find("$<", start)) {
    const auto end = text.find('>', start);
    if (end == std::string::npos) break;
    // "a$<5>b" becomes "ab"; the search resumes at the same place.
    text.erase(start, end - start + 1);
  }
  return text;
}

}  // namespace zv::terminal
