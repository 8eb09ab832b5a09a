#pragma once
// Every way the program stops early is one exception, caught in main so
// that the terminal is restored before the report is printed.
#include <cstdint>
#include <exception>
#include <string>
#include <utility>

#include "platform/run_errors.h"
#include "platform/source_site.h"

namespace zv::platform {

class ProgramHalt : public std::exception {
 public:
  ProgramHalt(int exit_code, std::string report)
      : exit_code_(exit_code), report_(std::move(report)) {}
  int ExitCode() const { return exit_code_; }
  // The whole line for standard output, line end included.
  const std::string& Report() const { return report_; }
  const char* what() const noexcept override { return report_.c_str(); }
  // What went wrong in plain words (a file, a line, a reason), for
  // standard error after the report; empty when nothing more is known.
  const std::string& Detail() const { return detail_; }
  // Set where the failure is understood, on the way out.
  void SetDetail(std::string detail) { detail_ = std::move(detail); }

 private:
  int exit_code_;
  std::string report_;
  std::string detail_;
};

// "Runtime error NNN at SSSS:OOOO." The location names the failing site:
// the segment stands for the source file, the offset is its line.
std::string RunErrorReport(int number, SourceSite where);

[[noreturn]] void RunError(int number, SourceSite where = SourceSite::Current());
// The same, with the plain words for standard error.
[[noreturn]] void RunError(int number, std::string detail,
                           SourceSite where = SourceSite::Current());

// Stops with the given number unless it is 0: for the results of the file
// services and the pending input-output error.
inline void RunErrorIf(int number, SourceSite where = SourceSite::Current()) {
  if (number != 0) RunError(number, where);
}

// Stores a value into a declared range, or stops with run-time error 201.
template <typename T>
T RangeChecked(long long value, long long low, long long high,
               SourceSite where = SourceSite::Current()) {
  if (value < low || value > high) RunError(kRangeCheckError, where);
  return static_cast<T>(value);
}

}  // namespace zv::platform
