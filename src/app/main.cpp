// zorvcfg: the Zorvane configuration editor on the controlling terminal,
// and its check, reading and setting of ZORVANE.CFG without one.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/command_line.h"
#include "app/config_check.h"
#include "app/config_set.h"
#include "app/file_place.h"
#include "app/outcome.h"
#include "app/plain_lines.h"
#include "app/program_flow.h"
#include "platform/halt.h"
#include "terminal/charset/cp437.h"
#include "terminal/services/unseen_pc.h"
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
Outcome Ended(const zv::ProgramEnd& end, const zv::FilePlace& place) {
  return {end.code, "",
          end.saved ? "zorvcfg: saved " + zv::host::FullPath(place.name) + "\n"
                    : "zorvcfg: nothing saved\n"};
}

// What was found of the file's name before it was read.
zv::Findings PlaceFindings(const zv::FilePlace& place) {
  if (place.other_case.empty()) return {};
  return {zv::OnlyInOtherCase(place.other_case)};
}

Outcome EditOnTerminal(const zv::FilePlace& place) {
  try {
    // The terminal is given back when `terminal` goes, on every way out;
    // only then is anything printed.
    const std::unique_ptr<zv::host::Pc> terminal = zv::host::Pc::Open();
    return Guarded([&] {
      return Ended(zv::RunProgram(terminal->Services(), place.name, PlaceFindings(place)), place);
    });
  } catch (const zv::host::PcUnusable& unusable) {
    return {kCannotRun, "", std::string(unusable.what()) + "\n"};
  } catch (const std::exception& failure) {
    return {kCannotRun, "",
            std::string("zorvcfg: cannot take the terminal: ") + failure.what() + "\n"};
  }
}

zv::CheckRequest RequestFor(const zv::CommandLine& line, const zv::FilePlace& place) {
  zv::CheckRequest request;
  request.format = line.format;
  request.strict = line.strict;
  request.shown = place.shown;
  request.place_findings = PlaceFindings(place);
  request.code_point = zv::terminal::Cp437ToUnicode;
  return request;
}

// --set's values as typing them on the terminal gives them; a character
// code page 437 lacks is refused.
std::variant<std::vector<zv::Assignment>, Outcome> TypedValues(const zv::CommandLine& line) {
  std::vector<zv::Assignment> typed;
  for (const zv::Assignment& assignment : line.assignments) {
    const std::optional<std::string> bytes = zv::host::TypedArgument(assignment.value);
    if (!bytes)
      return Outcome{zv::kValueRefused, "",
                     "zorvcfg: " + std::string(assignment.setting->script_name) + ": \"" +
                         zv::VisibleText(assignment.value) +
                         "\" holds a character code page 437 does not have\n"};
    typed.push_back({assignment.setting, *bytes});
  }
  return typed;
}

Outcome SetOnDisk(const zv::CommandLine& line, const zv::FilePlace& place) {
  const auto values = TypedValues(line);
  if (const auto* refused = std::get_if<Outcome>(&values)) return *refused;
  zv::host::DiskFiles files;
  zv::terminal::UnseenPc pc(files);
  return Guarded([&] {
    return zv::SetSettings(pc.Services(), place.name, place.shown,
                           std::get<std::vector<zv::Assignment>>(values));
  });
}

Outcome WithoutTerminal(const zv::CommandLine& line, const zv::FilePlace& place) {
  if (line.command == zv::Command::kSet) return SetOnDisk(line, place);
  zv::host::DiskFiles files;
  const zv::CheckRequest request = RequestFor(line, place);
  if (line.command == zv::Command::kGet)
    return Guarded([&] { return zv::GetSetting(files, place.name, request, *line.setting); });
  return Guarded([&] { return zv::CheckConfig(files, place.name, request); });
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
    case zv::Command::kGet:
    case zv::Command::kSet:
      break;
  }
  // The file is always a plain name, so its directory is made current
  // before anything else.
  const auto place =
      zv::EnterPlace(line.directory, line.command == zv::Command::kSet, zv::host::ChangeDirectory);
  if (const auto* problem = std::get_if<std::string>(&place))
    return {kWrongCommandLine, "", *problem + "\n"};
  const auto& found = std::get<zv::FilePlace>(place);
  return line.command == zv::Command::kEdit ? EditOnTerminal(found) : WithoutTerminal(line, found);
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
