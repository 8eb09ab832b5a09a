// Fuzz target for the editor as a whole on the fake PC. The first byte picks
// the ZORVANE.CFG the run starts from, the second the PC (screen rows, a
// mouse or none, the colour or the monochrome text mode); the rest is a
// script of keys (as KeyCodes and as keyboard BIOS pairs), shift states and
// mouse presses, moves and releases on the virtual clock, and bursts: many
// characters typed at one instant (a paste, line noise), some with a mouse
// press behind them. After the script every button is let go and Escape
// pressed: the editor must end by then at the latest, without a fault or
// a run-time error; only an ending other than Escape or Abort writes the
// file, and whatever it saved must load again without an error.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/config_file.h"
#include "app/edit_config.h"
#include "app/run_time.h"
#include "input/key_codes.h"
#include "input/key_input.h"
#include "platform/halt.h"
#include "platform/pc_facts.h"
#include "support/fake_pc.h"

namespace {

using zv::KeyCode;

constexpr char kName[] = "ZORVANE.CFG";
// What the fake PC throws when the editor waits for input after the script.
constexpr char kScriptEnd[] = "the program waits for input the script does not give";

// Files the reader takes: none, the defaults, values wider than their
// fields, the edges of the numbers, a path of the full 40 characters, bare
// LF line ends and text after the ninth line.
const char* const kStartFiles[] = {
    nullptr,
    "C:\\BBS\\\r\n2\r\n10\r\n5\r\n2\r\n4\r\n1\r\nZOR\r\nN\r\n",
    "C:\\X\\\r\n123\r\n10\r\n5\r\n00\r\n9\r\n3\r\nZOR\r\nN\r\n",
    "\r\n-32768\r\n32767\r\n$7F\r\n-0\r\n+5\r\n 7 \r\n\r\ny\r\n",
    "D:\\ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789\\\r\n1\r\n99\r\n1\r\n30\r\n7\r\n7\r\nxyz\r\nY\r\n",
    "P\n3\n4\n5\n6\n7\n1\nAB\nN\nmore\r\n",
};

// Screen depths a terminal may give: the PC's 25 rows, a 24-row terminal,
// the 43- and 50-line modes and a taller window.
constexpr uint8_t kRows[] = {25, 24, 43, 50, 60};

// The keys that mean something to the editor, its fields, buttons and
// form, and a few that mean nothing.
constexpr KeyCode kKeys[] = {
    zv::kBackspace,
    zv::kTab,
    zv::kEnter,
    zv::kEscape,
    zv::kShiftTab,
    zv::kF1,
    zv::kF2,
    zv::kF10,
    zv::kF11,
    zv::kF12,
    zv::kHome,
    zv::kUp,
    zv::kPgUp,
    zv::kLeft,
    zv::kRight,
    zv::kEnd,
    zv::kDown,
    zv::kPgDn,
    zv::kIns,
    zv::kDel,
    zv::kShiftF1,
    zv::kCtrlLeft,
    zv::kCtrlRight,
    zv::kLeftClick,
    zv::kRightClick,
    zv::kMiddleClick,
    zv::kLeftRightRelease,
    zv::kAllButtonsRelease,
    zv::kLeftDoubleClick,
    zv::kRightDoubleClick,
    zv::kSteerUp,
    zv::kSteerLeft,
    zv::kSteerRight,
    zv::kSteerDown,
    zv::AltKey(zv::kHome),
    zv::ShiftKey(zv::kEnd),
    zv::CtrlKey(zv::kLeft),
    ' ',
    '-',
    '0',
    '5',
    '9',
    '.',
    'y',
    'N',
    '\\',
};

constexpr uint8_t kEscapeCharacter = 0x1B;
constexpr uint8_t kEscapeScan = 0x01;

// Reads the fuzzer's bytes; zeros once they run out.
class Bytes {
 public:
  Bytes(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Left() const { return at_ < size_; }
  uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }

 private:
  const uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// Up to 256 printable characters typed at once, then, for some, a press
// of the left button (let go a little later) behind them.
void ScheduleBurst(Bytes& bytes, zv::test::FakePc& pc, uint64_t at) {
  const int count = 1 + bytes.Next();
  const uint8_t first = bytes.Next(), step = bytes.Next(), how = bytes.Next();
  pc.clock.At(at, [&pc, count, first, step, how] {
    for (int i = 0; i < count; ++i) {
      pc.keyboard.Type(static_cast<uint8_t>(' ' + (first + i * (step | 1)) % 95));
    }
    if ((how & 1) == 0) return;
    pc.mouse.MoveToCell(1 + (how >> 1) % 80, 1 + (how >> 4) % 25);
    pc.mouse.Press(0);
  });
  pc.clock.At(at + 1 + (how >> 3), [&pc] { pc.mouse.Release(0); });
}

// Turns the bytes into happenings on the fake PC's clock. Every press gets
// its release at the end at the latest, so no button stays held for ever;
// the final Escape comes after that.
void ScheduleScript(Bytes& bytes, zv::test::FakePc& pc) {
  uint64_t at = 0;
  while (bytes.Left()) {
    const uint8_t op = bytes.Next();
    at += 1 + (op >> 4) * 20;  // up to 301 ms: within and beyond the double click
    switch (op & 0x0F) {
      case 0:
      case 1:
      case 2:
      case 3: {
        const KeyCode key = kKeys[bytes.Next() % std::size(kKeys)];
        pc.clock.At(at, [key] { zv::Keys->QueueKey(key); });
        break;
      }
      case 4: {
        const KeyCode letter = zv::AltLetter(static_cast<char>('A' + bytes.Next() % 26));
        pc.clock.At(at, [letter] { zv::Keys->QueueKey(letter); });
        break;
      }
      case 5:
      case 6: {
        const uint8_t character = bytes.Next(), scan = bytes.Next();
        pc.clock.At(at, [&pc, character, scan] { pc.keyboard.Type(character, scan); });
        break;
      }
      case 7: {
        const KeyCode code = static_cast<KeyCode>(bytes.Next() | bytes.Next() << 8);
        pc.clock.At(at, [code] { zv::Keys->QueueKey(code); });
        break;
      }
      case 8: {
        const uint8_t shift = bytes.Next();
        pc.clock.At(at, [&pc, shift] { pc.keyboard.SetShiftState(shift); });
        break;
      }
      case 9:
      case 10: {
        // A click: pointer to a cell (terminals wider than 80 x 25 too),
        // press, and release after a hold.
        const int column = 1 + bytes.Next(), row = 1 + bytes.Next() % 64;
        const uint8_t how = bytes.Next();
        const int button = how % 3;
        pc.clock.At(at, [&pc, column, row, button] {
          pc.mouse.MoveToCell(column, row);
          pc.mouse.Press(button);
        });
        pc.clock.At(at + 1 + (how >> 2), [&pc, button] { pc.mouse.Release(button); });
        break;
      }
      case 11: {
        const int column = 1 + bytes.Next(), row = 1 + bytes.Next() % 64;
        pc.clock.At(at, [&pc, column, row] { pc.mouse.MoveToCell(column, row); });
        break;
      }
      case 12: {
        const int button = bytes.Next() % 3;
        pc.clock.At(at, [&pc, button] { pc.mouse.Press(button); });
        break;
      }
      case 13: {
        const int button = bytes.Next() % 3;
        pc.clock.At(at, [&pc, button] { pc.mouse.Release(button); });
        break;
      }
      case 14:
        ScheduleBurst(bytes, pc, at);
        break;
      default:
        at += uint64_t{bytes.Next()} * 16;  // a pause of up to 4 s
    }
  }
  pc.clock.At(at + 300, [&pc] {
    for (int button = 0; button < 3; ++button) pc.mouse.Release(button);
  });
  // Escape queued as a KeyCode, which the key reader takes first, and typed
  // too: a Ctrl+Break typed last waits for a key as its second half.
  pc.clock.At(at + 600, [&pc] {
    pc.keyboard.Type(kEscapeCharacter, kEscapeScan);
    zv::Keys->QueueKey(zv::kEscape);
  });
}

[[noreturn]] void Fault(const char* what, const std::string& detail) {
  std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
  std::abort();
}

// How a run went: what ZORVANE.CFG holds afterwards.
struct Outcome {
  std::optional<std::string> file;
};

Outcome RunEditor(Bytes& bytes, const char* start_file) {
  const uint8_t setup = bytes.Next();
  zv::test::FakePc pc(kRows[setup % std::size(kRows)], (setup & 0x10) == 0);
  if ((setup & 0x20) != 0) pc.video.SetMode(zv::platform::kMonoTextMode);
  const zv::RunTime run_time(pc.Services());
  if (start_file != nullptr) pc.files.AddFile(kName, start_file);
  // A real clock moves while the editor polls; the fake one only when
  // told, so a held button would otherwise be reported for ever at one
  // instant.
  zv::Keys->IdleHook = [&pc] { pc.clock.Advance(1); };
  ScheduleScript(bytes, pc);
  Outcome outcome;
  try {
    const zv::ConfigFileBinding binding(pc.files, kName);
    zv::LoadConfig();
    zv::EditConfig();
  } catch (const std::logic_error& error) {
    if (error.what() == std::string(kScriptEnd)) Fault("the final Escape did not end it", "");
    Fault("logic error", error.what());
  } catch (const zv::platform::ProgramHalt& halt) {
    Fault("the editor stopped", halt.Report());
  }
  outcome.file = pc.files.Contents(kName);
  return outcome;
}

void ExpectLoads(const std::string& file) {
  zv::test::FakePc pc;
  const zv::RunTime run_time(pc.Services());
  pc.files.AddFile(kName, file);
  try {
    const zv::ConfigFileBinding binding(pc.files, kName);
    zv::LoadConfig();
  } catch (const zv::platform::ProgramHalt& halt) {
    Fault("the saved file does not load", halt.Report() + "from: " + file);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  Bytes bytes(data, size);
  const char* start_file = kStartFiles[bytes.Next() % std::size(kStartFiles)];
  const Outcome outcome = RunEditor(bytes, start_file);
  if (zv::EditResult != zv::kCancel) {
    if (!outcome.file.has_value()) Fault("no file after the editor ended", "");
    ExpectLoads(*outcome.file);
    return 0;
  }
  // Ended with Escape or Abort: nothing written.
  const std::optional<std::string> before =
      start_file == nullptr ? std::nullopt : std::optional<std::string>(start_file);
  if (outcome.file != before) Fault("the file changed without a save", outcome.file.value_or(""));
  return 0;
}
