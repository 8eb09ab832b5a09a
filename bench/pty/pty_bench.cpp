// The editor and a dialog form side by side on pseudo-terminals of 80 x 25
// (TERM=xterm-256color), in alternating runs, each in an empty folder.
// Usage: pty_bench ZORVCFG [--runs N] [--idle SECONDS] [--hold SECONDS] [--screens]
//                          [--keyboard-protocol]
//        pty_bench ZORVCFG --hold-only [--runs N] [--hold SECONDS]
// The second form measures only the processor time of a held button;
// --screens also prints each program's first screen as the terminal model
// saw it; with --keyboard-protocol the terminal model speaks the keyboard
// protocol (and sends Escape as CSI 27 u to a program that pushed it).
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "pty/contenders.h"
#include "pty/figure_table.h"
#include "pty/run_figures.h"

namespace {

using zv::bench::RunSettings;

struct Options {
  std::string program;
  int runs = 5;
  RunSettings settings;
  bool screens = false;
};

int Count(const char* text, const char* option) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (*end != '\0' || value < 0 || value > 100000) {
    throw std::invalid_argument(std::string(option) + " takes a whole number, not " + text);
  }
  return int(value);
}

Options Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--screens") {
      options.screens = true;
    } else if (arg == "--keyboard-protocol") {
      options.settings.keyboard_protocol = true;
    } else if (arg == "--hold-only") {
      options.settings.keys_and_idle = false;
    } else if (arg == "--runs" && has_value) {
      options.runs = std::max(1, Count(argv[++i], "--runs"));
    } else if (arg == "--idle" && has_value) {
      options.settings.idle = std::chrono::seconds(Count(argv[++i], "--idle"));
    } else if (arg == "--hold" && has_value) {
      options.settings.hold = std::chrono::seconds(Count(argv[++i], "--hold"));
    } else if (options.program.empty() && !arg.starts_with("--")) {
      // The programs start in a folder of their own.
      options.program = std::filesystem::absolute(arg).string();
    } else {
      throw std::invalid_argument("unknown argument " + std::string(arg));
    }
  }
  if (options.program.empty()) throw std::invalid_argument("which zorvcfg? none was given");
  return options;
}

int Run(const Options& options) {
  const zv::bench::Contender editor = zv::bench::Editor(options.program);
  zv::bench::Runs ours{editor.name, {}};
  if (!options.settings.keys_and_idle) {
    for (int i = 0; i < options.runs; ++i) {
      ours.figures.push_back(MeasureRun(editor, options.settings));
    }
    zv::bench::PrintHold(ours, options.settings, std::cout);
    return 0;
  }
  const zv::bench::Contender dialog = zv::bench::DialogForm();
  zv::bench::Runs theirs{dialog.name, {}};
  std::cout << "zorvcfg and dialog --form, " << options.runs
            << " runs each in turn, 80 x 25, TERM=xterm-256color, ZORVCFG_COLORS="
            << (std::getenv("ZORVCFG_COLORS") == nullptr ? "" : std::getenv("ZORVCFG_COLORS"))
            << std::endl;
  // One run of each first that is not counted: the programs and what they
  // load come into the page cache.
  RunSettings warm_up = options.settings;
  warm_up.keys_and_idle = false;
  warm_up.hold = std::chrono::milliseconds(0);
  MeasureRun(editor, warm_up);
  MeasureRun(dialog, warm_up);
  for (int i = 0; i < options.runs; ++i) {
    ours.figures.push_back(MeasureRun(editor, options.settings));
    theirs.figures.push_back(MeasureRun(dialog, options.settings));
    std::cout << "run " << i + 1 << " of " << options.runs << " done" << std::endl;
  }
  if (options.screens) {
    std::cout << ours.figures[0].first_screen << theirs.figures[0].first_screen;
  }
  PrintTable(ours, theirs, options.settings, std::cout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(Parse(argc, argv));
  } catch (const std::exception& failure) {
    std::cerr << "pty_bench: " << failure.what() << '\n';
    return 1;
  }
}
