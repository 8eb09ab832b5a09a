// zorvcfg: the Zorvane configuration editor on the controlling terminal.
#include <cstdio>
#include <memory>
#include <new>

#include "app/program_flow.h"
#include "platform/halt.h"
#include "terminal/services/terminal_pc.h"

namespace {

// Standard output carries only the run-time error report, so it can be
// redirected while the editor shows on the terminal.
int Report(const zv::platform::ProgramHalt& halt) {
  std::fputs(halt.Report().c_str(), stdout);
  std::fflush(stdout);
  return halt.ExitCode();
}

}  // namespace

int main() {
  std::unique_ptr<zv::terminal::TerminalPc> terminal;
  try {
    terminal = zv::terminal::TerminalPc::Open();
  } catch (const zv::terminal::TerminalUnusable& unusable) {
    std::fprintf(stderr, "%s\n", unusable.what());
    return 1;
  }
  try {
    const int code = zv::RunProgram(terminal->Services());
    terminal->Restore();
    return code;
  } catch (const zv::platform::ProgramHalt& halt) {
    terminal->Restore();
    return Report(halt);
  } catch (const std::bad_alloc&) {
    terminal->Restore();
    return Report(zv::platform::ProgramHalt(
        203, zv::platform::RunErrorReport(203, std::source_location::current())));
  }
}
