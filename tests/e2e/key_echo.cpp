// Echoes the KeyCodes that the key reader makes of what the terminal sends:
// each on the screen's first row and as a line of the file given as the
// argument. Ends after the letter q.
#include <cstdio>
#include <string>

#include "input/input_run_time.h"
#include "input/key_input.h"
#include "platform/halt.h"
#include "terminal/services/terminal_pc.h"

namespace {

constexpr zv::KeyCode kQuit = 'q';

void ShowOnFirstRow(zv::platform::Video& video, const std::string& text) {
  uint8_t* cells = video.TextMemory(0xB800);
  for (std::size_t column = 0; column < 80; ++column) {
    cells[column * 2] = column < text.size() ? static_cast<uint8_t>(text[column]) : ' ';
    cells[column * 2 + 1] = 0x07;
  }
}

int Run(const char* path) {
  std::FILE* log = std::fopen(path, "w");
  if (log == nullptr) return 2;
  auto terminal = zv::terminal::TerminalPc::Open();
  const zv::platform::Pc pc = terminal->Services();
  const zv::InputRunTime run_time(pc);
  std::fputs("ready\n", log);
  std::fflush(log);
  ShowOnFirstRow(pc.video, "key_echo: waiting");
  zv::KeyCode code = 0;
  do {
    zv::Keys->GetKey();
    code = zv::Keys->LastKey();
    std::fprintf(log, "%u\n", static_cast<unsigned>(code));
    std::fflush(log);
    ShowOnFirstRow(pc.video, "key " + std::to_string(code) + " at " +
                                 std::to_string(zv::Keys->LastCol()) + "," +
                                 std::to_string(zv::Keys->LastRow()));
  } while (code != kQuit);
  terminal->Restore();
  std::fclose(log);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: key_echo CODES-FILE\n");
    return 2;
  }
  try {
    return Run(argv[1]);
  } catch (const zv::terminal::TerminalUnusable& unusable) {
    std::fprintf(stderr, "%s\n", unusable.what());
    return 1;
  } catch (const zv::platform::ProgramHalt& halt) {
    std::fputs(halt.Report().c_str(), stdout);
    return halt.ExitCode();
  }
}
