// zorvcfg: the Zorvane configuration editor on the controlling terminal,
// and its check of ZORVANE.CFG without one.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/config_check.h"
#include "app/config_file.h"
#include "app/outcome.h"
#include "app/plain_lines.h"
#include "app/program_flow.h"
#include "platform/halt.h"
#ifdef _WIN32
#include "windows/windows_host.h"
#else
#include "terminal/terminal_host.h"
#endif

namespace {

using zv::Outcome;
namespace platform = zv::platform;

constexpr int kWrongCommandLine = 2;
// No terminal, or standard output cannot be written.
constexpr int kCannotRun = 1;

Outcome OutcomeOf(const platform::ProgramHalt& halt) {
  return {halt.ExitCode(), halt.Report(), zv::PlainLineOf(halt)};
}

// Runs the action, turning every way it can stop into an Outcome.
template <typename Action>
Outcome Guarded(Action action) {
  try {
    return action();
  } catch (const platform::ProgramHalt& halt) {
    return OutcomeOf(halt);
  } catch (const std::bad_alloc&) {
    return OutcomeOf(platform::ProgramHalt(
        platform::kHeapOverflow,
        platform::RunErrorReport(platform::kHeapOverflow, platform::SourceSite::Current())));
  } catch (const std::exception& failure) {
    return {kCannotRun, "", std::string("zorvcfg: ") + failure.what() + "\n"};
  }
}

// The line after the end that says what became of the file, as a command
// line tool that leaves a file alone says so.
Outcome Ended(const zv::ProgramEnd& end) {
  return {end.code, "",
          end.saved ? "zorvcfg: saved " + zv::host::FullPath(zv::kConfigFileName) + "\n"
                    : "zorvcfg: nothing saved\n"};
}

Outcome EditOnTerminal() {
  try {
    // The terminal is given back when `terminal` goes, on every way out;
    // only then is anything printed.
    const std::unique_ptr<zv::host::Pc> terminal = zv::host::Pc::Open();
    return Guarded([&] { return Ended(zv::RunProgram(terminal->Services())); });
  } catch (const zv::host::PcUnusable& unusable) {
    return {kCannotRun, "", std::string(unusable.what()) + "\n"};
  } catch (const std::exception& failure) {
    return {kCannotRun, "",
            std::string("zorvcfg: cannot take the terminal: ") + failure.what() + "\n"};
  }
}

Outcome CheckOnDisk() {
  zv::host::DiskFiles files;
  return Guarded([&] { return zv::CheckConfig(files); });
}

// After a failed change of directory, saying why.
Outcome NoSuchDirectory(const std::string& directory, const std::string& reason) {
  return {kWrongCommandLine, "",
          "zorvcfg: cannot change into '" + directory + "': " + reason + "\n"};
}

Outcome Run(const zv::CommandLine& line) {
  switch (line.command) {
    case zv::Command::kHelp:
      return {0, zv::HelpText(), ""};
    case zv::Command::kVersion:
      return {0, "zorvcfg " ZORVCFG_VERSION "\n", ""};
    case zv::Command::kWrong:
      return {kWrongCommandLine, "", "zorvcfg: " + line.problem + "\n" + zv::UsageText()};
    case zv::Command::kEdit:
    case zv::Command::kCheck:
      break;
  }
  // ZORVANE.CFG is always the plain name, so the directory is made current
  // before anything else.
  if (line.directory) {
    const std::string failure = zv::host::ChangeDirectory(*line.directory);
    if (!failure.empty()) return NoSuchDirectory(*line.directory, failure);
  }
  return line.command == zv::Command::kCheck ? CheckOnDisk() : EditOnTerminal();
}

// Standard output carries only the report or what was asked for, so it can
// be redirected while the editor shows on the terminal. Output that does
// not reach it is a failure too.
int Finish(const Outcome& outcome) {
  std::fputs(outcome.output.c_str(), stdout);
  const bool written = std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
  const int write_error = errno;
  std::fputs(outcome.message.c_str(), stderr);
  if (written) return outcome.code;
  std::fprintf(stderr, "zorvcfg: cannot write standard output: %s\n", std::strerror(write_error));
  return outcome.code != 0 ? outcome.code : kCannotRun;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return Finish(Run(zv::ParseCommandLine(arguments)));
}
