// zorvcfg: the Zorvane configuration editor on the controlling terminal.
#include <cstdio>
#include <exception>
#include <memory>
#include <new>
#include <string>

#include "app/program_flow.h"
#include "platform/halt.h"
#include "terminal/services/terminal_pc.h"

namespace {

// How a run ended, kept until the terminal is given back: the exit code,
// the report for standard output and a message for standard error.
struct Outcome {
  int code = 0;
  std::string report;
  std::string message;
};

Outcome RunOnTerminal(const zv::platform::Pc& pc) {
  namespace platform = zv::platform;
  try {
    return {zv::RunProgram(pc), "", ""};
  } catch (const platform::ProgramHalt& halt) {
    return {halt.ExitCode(), halt.Report(), ""};
  } catch (const std::bad_alloc&) {
    return {platform::kHeapOverflow,
            platform::RunErrorReport(platform::kHeapOverflow, platform::SourceSite::Current()), ""};
  } catch (const std::exception& failure) {
    return {1, "", std::string("zorvcfg: ") + failure.what()};
  }
}

}  // namespace

int main() {
  Outcome outcome;
  try {
    // The terminal is given back when `terminal` goes, on every way out;
    // only then is anything printed.
    const std::unique_ptr<zv::terminal::TerminalPc> terminal = zv::terminal::TerminalPc::Open();
    outcome = RunOnTerminal(terminal->Services());
  } catch (const zv::terminal::TerminalUnusable& unusable) {
    outcome = {1, "", unusable.what()};
  } catch (const std::exception& failure) {
    outcome = {1, "", std::string("zorvcfg: cannot take the terminal: ") + failure.what()};
  }
  // Standard output carries only the run-time error report, so it can be
  // redirected while the editor shows on the terminal.
  std::fputs(outcome.report.c_str(), stdout);
  std::fflush(stdout);
  if (!outcome.message.empty()) std::fprintf(stderr, "%s\n", outcome.message.c_str());
  return outcome.code;
}
