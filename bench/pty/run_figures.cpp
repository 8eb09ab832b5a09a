/*
 * Measures one program by driving it through a pseudo-terminal: each phase reads what the program
 * sends, most of them after giving it input, and works out times, byte counts or processor time.
 * The phases share one PtyProgram and fill one RunFigures. Their order matters, since each starts
 * from the screen the one before left, and the last one ends the process.
 */
#include "pty/run_figures.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "pty/pty_program.h"
#include "support/screen_cost.h"

namespace zv::bench {
namespace {

using std::chrono::milliseconds;

constexpr TerminalSize kSize{80, 25};
constexpr const char* kTerm = "xterm-256color";
// How long a program must stay silent for its frame to count as complete.
constexpr milliseconds kFrameQuiet{300};
constexpr milliseconds kKeyQuiet{150};
constexpr milliseconds kReleaseQuiet{400};
// Bounds the reads that wait for silence, so a program that keeps drawing cannot hold up the run,
// and also the wait for the process to end.
constexpr milliseconds kLongest{10000};

double Ms(Clock::duration span) {
  return std::chrono::duration<double, std::milli>(span).count();
}

// An empty folder of its own, removed with everything in it at the end.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    // mkdtemp writes the folder's real name over the six X's, so it needs a buffer that can be
    // changed.
    std::string name = (std::filesystem::temp_directory_path() / "zv-bench-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    path_ = name;
  }
  ~TemporaryFolder() {
    // With an error code, remove_all reports a file system failure there instead of throwing,
    // which in a destructor would end the benchmark.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// The glyphs of every row, in UTF-8.
std::string ScreenText(const VtModel& screen) {
  std::string text;
  for (int y = 1; y <= screen.Rows(); ++y) {
    for (int x = 1; x <= screen.Columns(); ++x) {
      const char32_t c = screen.At(x, y).glyph;
      if (c < 0x80) {
        text += char(c);
      } else if (c < 0x800) {
        text += {char(0xC0 | (c >> 6)), char(0x80 | (c & 0x3F))};
      } else {
        text += {char(0xE0 | (c >> 12)), char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F))};
      }
    }
    text += '\n';
  }
  return text;
}

void StartUp(const Contender& contender, PtyProgram& program, RunFigures& figures) {
  const Output frame = program.ReadUntilQuiet(kFrameQuiet, kLongest);
  if (!frame.last || program.Ended()) {
    throw std::runtime_error(contender.name + " showed no screen: " + frame.bytes);
  }
  // Counted to the last byte, not to the end of the read: a frame finished 45 ms after the start
  // gives 45, though the read goes on for 300 ms of silence.
  figures.startup_ms = Ms(*frame.last - program.Started());
  figures.first_frame_bytes = frame.bytes.size();
  figures.plain_paint_bytes = PlainPaintBytes(program.Screen());
  figures.first_screen = ScreenText(program.Screen());
}

void RunScript(const Contender& contender, PtyProgram& program, RunFigures& figures) {
  for (const Key key : contender.keys) {
    // A copy, because reading the answer changes the program's screen and FewestBytes needs both
    // states.
    const VtModel before = program.Screen();
    const Clock::time_point sent = program.Write(KeyBytes(key, before.ApplicationCursorKeys()));
    const Output answer = program.ReadUntilQuiet(kKeyQuiet, kLongest);
    KeyFigures& step = figures.keys.emplace_back();
    step.bytes = answer.bytes.size();
    step.fewest = FewestBytes(before, program.Screen());
    if (answer.first) step.response_ms = Ms(*answer.first - sent);
  }
}

void Idle(PtyProgram& program, milliseconds span, RunFigures& figures) {
  const uint64_t cpu = program.CpuNanoseconds();
  // The same span as silence and as limit makes the window last about that long whether the
  // program draws or not.
  figures.idle_bytes = program.ReadUntilQuiet(span, span).bytes.size();
  figures.idle_cpu_ms = double(program.CpuNanoseconds() - cpu) / 1e6;
}

// The left button pressed on the backdrop and held, then released.
void Hold(PtyProgram& program, milliseconds span, RunFigures& figures) {
  const std::string cell = std::to_string(kHoldColumn) + ";" + std::to_string(kHoldRow);
  // Read before the press, so the work of answering it counts; the release below is outside both
  // figures.
  const uint64_t cpu = program.CpuNanoseconds();
  program.Write("\x1b[<0;" + cell + "M");
  figures.hold_bytes = program.ReadUntilQuiet(span, span).bytes.size();
  figures.hold_cpu_ms = double(program.CpuNanoseconds() - cpu) / 1e6;
  program.Write("\x1b[<0;" + cell + "m");
  program.ReadUntilQuiet(kReleaseQuiet, kLongest);
}

void End(const Contender& contender, PtyProgram& program, RunFigures& figures) {
  // A program that pushed the keyboard protocol gets Escape in its form.
  const std::string escape =
      program.Screen().KeyboardFlags() != 0 ? "\x1b[27u" : KeyBytes(Key::kEscape, false);
  const Clock::time_point sent = program.Write(escape);
  Output ignored;
  const auto ended = program.WaitForEnd(kLongest, ignored);
  if (!ended) throw std::runtime_error(contender.name + " did not end after Escape");
  figures.escape_ms = Ms(*ended - sent);
}

}  // namespace

RunFigures MeasureRun(const Contender& contender, const RunSettings& settings) {
  // Declared before the program, so it is destroyed after it and the folder outlasts the program
  // object.
  const TemporaryFolder folder;
  PtyProgram program(contender.argv, folder.Path(), kSize, kTerm, settings.keyboard_protocol);
  RunFigures figures;
  StartUp(contender, program, figures);
  if (settings.keys_and_idle) {
    RunScript(contender, program, figures);
    Idle(program, settings.idle, figures);
  }
  Hold(program, settings.hold, figures);
  // Taken before Escape is sent, so the unknown sequences leave out whatever the program writes
  // while ending.
  figures.peak_kib = program.PeakResidentKib();
  figures.unknown_sequences = program.Screen().Unknown().size();
  End(contender, program, figures);
  return figures;
}

}  // namespace zv::bench
