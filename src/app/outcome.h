#pragma once
// How a run ended, kept until the terminal is given back: the exit code,
// what goes to standard output (the run-time error report, or what was
// asked for) and what goes to standard error, line ends included.
#include <string>

namespace zv {

struct Outcome {
  int code = 0;
  std::string output;
  std::string message;
};

}  // namespace zv
