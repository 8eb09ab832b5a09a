#pragma once
// Why the editor cannot run on this terminal.
#include <stdexcept>

namespace zv::terminal {

// No usable terminal (none, or smaller than 80 x 21): what() is the one-line
// message for standard error.
class TerminalUnusable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace zv::terminal
