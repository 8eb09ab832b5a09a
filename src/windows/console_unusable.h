#pragma once
// No usable console: what() is the one-line message for standard error.
#include <stdexcept>

namespace zv::windows {

class ConsoleUnusable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace zv::windows
