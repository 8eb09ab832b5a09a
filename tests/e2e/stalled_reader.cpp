// A terminal that stops reading: runs the editor given as the first
// argument on a pseudo-terminal of its own, in the directory given second,
// reads its first picture, then reads nothing more while it resizes the
// terminal until the editor's output is held up. Then, by the third
// argument:
//   term   sends SIGTERM and prints "status S ms T": how the editor ended
//          and how long after the signal, still reading nothing;
//   winch  sends 50 SIGWINCH, then reads again until the editor is quiet
//          and prints "repaints N": the full repaints it read after that.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kRepaint = "\x1b[0m\x1b[H\x1b[2J";
constexpr int kQuietMs = 500;

long long NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void Sleep(int ms) {
  timespec pause{ms / 1000, static_cast<long>(ms % 1000) * 1000000};
  nanosleep(&pause, nullptr);
}

// Reads until nothing came for kQuietMs.
std::string ReadUntilQuiet(int master) {
  std::string got;
  char buffer[4096];
  for (;;) {
    pollfd entry{master, POLLIN, 0};
    if (poll(&entry, 1, kQuietMs) <= 0) return got;
    const ssize_t count = read(master, buffer, sizeof buffer);
    if (count <= 0) return got;
    got.append(buffer, static_cast<std::size_t>(count));
  }
}

std::size_t Count(const std::string& text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

void Resize(int master, unsigned short columns, unsigned short rows) {
  winsize size{rows, columns, 0, 0};
  ioctl(master, TIOCSWINSZ, &size);
}

// Resizes until the editor's output has filled what the terminal buffers.
void HoldUpOutput(int master) {
  for (int round = 0; round < 100; ++round) {
    Resize(master, round % 2 == 0 ? 100 : 90, 30);
    Sleep(10);
  }
  Resize(master, 80, 25);
  Sleep(300);
}

int StatusOf(int status) {
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Term(pid_t editor) {
  const long long sent = NowMs();
  kill(editor, SIGTERM);
  int status = 0;
  while (waitpid(editor, &status, WNOHANG) == 0) {
    if (NowMs() - sent > 5000) {
      std::printf("still running 5 s after SIGTERM\n");
      kill(editor, SIGKILL);
      waitpid(editor, &status, 0);
      return 1;
    }
    Sleep(5);
  }
  std::printf("status %d ms %lld\n", StatusOf(status), NowMs() - sent);
  return 0;
}

int Winch(pid_t editor, int master) {
  for (int i = 0; i < 50; ++i) {
    kill(editor, SIGWINCH);
    Sleep(2);
  }
  Sleep(300);
  const std::string after = ReadUntilQuiet(master);
  std::printf("repaints %zu\n", Count(after, kRepaint));
  kill(editor, SIGTERM);
  ReadUntilQuiet(master);
  waitpid(editor, nullptr, 0);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: stalled_reader EDITOR DIRECTORY term|winch\n");
    return 2;
  }
  winsize size{25, 80, 0, 0};
  int master = -1;
  const pid_t editor = forkpty(&master, nullptr, nullptr, &size);
  if (editor < 0) {
    std::perror("forkpty");
    return 2;
  }
  if (editor == 0) {
    if (chdir(argv[2]) != 0) _exit(126);
    setenv("TERM", "xterm-256color", 1);
    execl(argv[1], argv[1], static_cast<char*>(nullptr));
    _exit(127);
  }
  const std::string first = ReadUntilQuiet(master);
  if (first.find("Zorvane configuration module") == std::string::npos) {
    std::printf("no first picture: %s\n", first.c_str());
    kill(editor, SIGKILL);
    return 1;
  }
  HoldUpOutput(master);
  return std::string_view(argv[3]) == "term" ? Term(editor) : Winch(editor, master);
}
