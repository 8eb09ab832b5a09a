// The editor in the C locale on a pseudo-terminal whose other end is the
// terminal model, which answers its questions (the cursor position among
// them). Runs the editor given first in the directory given second; the
// third argument says whether the model decodes UTF-8 ("utf-8") or takes
// each byte as a character ("bytes"). Once the first picture has shown and
// gone quiet it types Escape, reads to the end and prints:
//   probe yes|no       whether the editor asked where "é" left the cursor
//   high-after-probe N bytes above 7Fh written after that question
//   title yes|no       the model's screen shows the picture's title
//   corner U+XXXX      what the screen shows in the frame's top-left corner
//   status S           the editor's exit status
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "support/vt_model.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::string_view kProbe = "\xC3\xA9\x1b[6n";
constexpr int kColumns = 80;
constexpr int kRows = 25;

struct Run {
  int master;
  zv::test::VtModel screen{kColumns, kRows};
  std::string written;
};

// Reads what came within `wait`, feeding the model and sending its answers
// back; false once the editor has closed the terminal.
bool ReadFor(Run& run, Clock::duration wait) {
  pollfd entry{run.master, POLLIN, 0};
  const int ms = int(std::chrono::duration_cast<std::chrono::milliseconds>(wait).count());
  if (poll(&entry, 1, ms) <= 0) return true;
  char buffer[4096];
  const ssize_t count = read(run.master, buffer, sizeof buffer);
  if (count <= 0) return false;
  const std::string_view bytes(buffer, std::size_t(count));
  run.written += bytes;
  run.screen.Feed(bytes);
  const std::string replies = run.screen.TakeReplies();
  if (!replies.empty() && write(run.master, replies.data(), replies.size()) < 0) return false;
  return true;
}

std::string Row(const zv::test::VtModel& screen, int y) {
  std::string text;
  for (int x = 1; x <= screen.Columns(); ++x) {
    const char32_t glyph = screen.At(x, y).glyph;
    text += glyph < 0x80 ? char(glyph) : '?';
  }
  return text;
}

bool TitleShown(const zv::test::VtModel& screen) {
  for (int y = 1; y <= screen.Rows(); ++y) {
    if (Row(screen, y).find("Zorvane configuration module") != std::string::npos) return true;
  }
  return false;
}

// The frame's top-left corner: the first cell of the first row that is not
// backdrop (the backdrop's shade is the same glyph all along).
char32_t Corner(const zv::test::VtModel& screen) {
  for (int y = 1; y <= screen.Rows(); ++y) {
    const char32_t shade = screen.At(1, y).glyph;
    if (shade == U' ') continue;
    for (int x = 1; x <= screen.Columns(); ++x) {
      if (screen.At(x, y).glyph != shade) return screen.At(x, y).glyph;
    }
  }
  return 0;
}

std::size_t HighBytes(std::string_view bytes) {
  return std::size_t(
      std::count_if(bytes.begin(), bytes.end(), [](char c) { return (unsigned char)c > 0x7F; }));
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc == 4 ? argv[3] : "";
  if (mode != "utf-8" && mode != "bytes") {
    std::fprintf(stderr, "usage: c_locale_terminal EDITOR DIRECTORY utf-8|bytes\n");
    return 2;
  }
  winsize size{kRows, kColumns, 0, 0};
  Run run{};
  if (mode == "bytes") run.screen.TakeBytesAsCharacters();
  const pid_t editor = forkpty(&run.master, nullptr, nullptr, &size);
  if (editor < 0) {
    std::perror("forkpty");
    return 2;
  }
  if (editor == 0) {
    if (chdir(argv[2]) != 0) _exit(126);
    for (const char* name : {"LANG", "LANGUAGE", "LC_CTYPE", "LC_MESSAGES"}) unsetenv(name);
    setenv("LC_ALL", "C", 1);
    setenv("TERM", "xterm-256color", 1);
    execl(argv[1], argv[1], static_cast<char*>(nullptr));
    _exit(127);
  }

  // The first picture, then quiet: the start-up's questions are answered.
  bool open = true;
  for (const auto deadline = Clock::now() + 10s; open && Clock::now() < deadline;) {
    const std::size_t before = run.written.size();
    open = ReadFor(run, 300ms);
    if (run.written.size() == before && TitleShown(run.screen)) break;
  }
  const bool title = TitleShown(run.screen);
  const char32_t corner = Corner(run.screen);
  if (open && write(run.master, "\x1b", 1) < 0) open = false;
  for (const auto deadline = Clock::now() + 5s; open && Clock::now() < deadline;) {
    open = ReadFor(run, 100ms);
  }
  int status = 0;
  if (open) kill(editor, SIGKILL);
  waitpid(editor, &status, 0);

  const std::size_t probe = run.written.find(kProbe);
  std::printf("probe %s\n", probe == std::string::npos ? "no" : "yes");
  std::printf("high-after-probe %zu\n", probe == std::string::npos
                                            ? HighBytes(run.written)
                                            : HighBytes(run.written.substr(probe + kProbe.size())));
  std::printf("title %s\n", title ? "yes" : "no");
  std::printf("corner U+%04X\n", unsigned(corner));
  std::printf("status %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
  return 0;
}
