/*
 * Runs a program on a pseudo-terminal and stamps its start, output and end with one monotonic
 * clock. The constructor forks and learns the time of execution through a pipe; after that Pump
 * does all the waiting and reading, and ReadUntilQuiet and WaitForEnd only loop around it. The end
 * of the process and the closing of the terminal are tracked separately, because output can still
 * be waiting after the exit. WaitForEnd reaps an ended program, so the /proc figures have to be
 * taken before that.
 */
#include "pty/pty_program.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace zv::bench {
namespace {

constexpr std::size_t kReadBytes = 65536;

// Tells the parent, through `clock_fd`, the time just before the program
// is executed, so the fork is not counted as its start-up.
[[noreturn]] void StartChild(const std::vector<std::string>& argv, const std::string& folder,
                             const std::string& term, int clock_fd) {
  if (chdir(folder.c_str()) != 0) {
    std::fprintf(stderr, "cannot enter %s: %s\n", folder.c_str(), std::strerror(errno));
    // _exit skips the exit handlers and stdio buffers copied from the parent, which would
    // otherwise run or be flushed twice.
    _exit(127);
  }
  // The colour mode under test (run_all.sh measures each) is kept.
  const char* colours = std::getenv("ZORVCFG_COLORS");
  // Copied before clearenv, after which the pointer from getenv may no longer be valid.
  const std::string colour_mode = colours == nullptr ? "" : colours;
  clearenv();
  if (!colour_mode.empty()) setenv("ZORVCFG_COLORS", colour_mode.c_str(), 1);
  setenv("TERM", term.c_str(), 1);
  setenv("LANG", "C.UTF-8", 1);
  setenv("HOME", folder.c_str(), 1);
  setenv("PATH", "/usr/local/bin:/usr/bin:/bin", 1);
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  // Taken as late as possible. The monotonic clock is shared by all processes of the system, so
  // the parent can rebuild the time point from the raw tick count.
  const Clock::rep now = Clock::now().time_since_epoch().count();
  if (write(clock_fd, &now, sizeof now) != sizeof now) _exit(127);
  // Returns only on failure. The message then goes to the pseudo-terminal, where it is read like
  // any other output.
  execvp(args[0], args.data());
  std::fprintf(stderr, "cannot start %s: %s\n", args[0], std::strerror(errno));
  _exit(127);
}

timespec Until(Clock::time_point deadline) {
  // A deadline already past becomes zero, since ppoll rejects a negative timeout. A remaining 1.5
  // s is split into 1 s and 500000000 ns.
  const auto left = std::max(deadline - Clock::now(), Clock::duration::zero());
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
  return {static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
}

}  // namespace

PtyProgram::PtyProgram(const std::vector<std::string>& argv, const std::string& folder,
                       TerminalSize size, const std::string& term, bool keyboard_protocol)
    : screen_(size.columns, size.rows) {
  if (keyboard_protocol) screen_.SpeakKeyboardProtocol();
  winsize window{};
  window.ws_col = static_cast<unsigned short>(size.columns);
  window.ws_row = static_cast<unsigned short>(size.rows);
  int clock_pipe[2];
  // Close-on-exec keeps both pipe ends out of the measured program.
  if (pipe2(clock_pipe, O_CLOEXEC) != 0) {
    throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
  }
  pid_ = forkpty(&master_, nullptr, nullptr, &window);
  if (pid_ < 0) throw std::runtime_error(std::string("forkpty: ") + std::strerror(errno));
  if (pid_ == 0) StartChild(argv, folder, term, clock_pipe[1]);
  // Must precede the read: while the parent holds a write end, a child that exits without
  // reporting would leave the read blocked forever.
  close(clock_pipe[1]);
  Clock::rep executed = 0;
  const bool told = read(clock_pipe[0], &executed, sizeof executed) == sizeof executed;
  close(clock_pipe[0]);
  started_ = told ? Clock::time_point(Clock::duration(executed)) : Clock::now();
  // Pump reads until nothing is left, which needs a read that returns EAGAIN instead of blocking.
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  // A pidfd becomes readable when the process ends, so one ppoll can wait for output and the end
  // together.
  pidfd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
  if (pidfd_ < 0) {
    // The destructor does not run when a constructor throws, so the child is ended here.
    kill(pid_, SIGKILL);
    Reap();
    throw std::runtime_error(std::string("pidfd_open: ") + std::strerror(errno));
  }
}

PtyProgram::~PtyProgram() {
  // Once reaped, the process ID may belong to another process and must not be signalled.
  if (!reaped_) {
    kill(pid_, SIGKILL);
    Reap();
  }
  if (pidfd_ >= 0) close(pidfd_);
  close(master_);
}

// A short write continues with the remainder, and a full buffer or a signal leads to another try,
// so the returned time follows the last byte accepted.
Clock::time_point PtyProgram::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(master_, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(std::size_t(written));
    } else if (written < 0 && errno != EAGAIN && errno != EINTR) {
      throw std::runtime_error(std::string("writing to the program: ") + std::strerror(errno));
    }
  }
  return Clock::now();
}

Output PtyProgram::ReadUntilQuiet(Clock::duration quiet, Clock::duration limit) {
  Output output;
  const Clock::time_point start = Clock::now();
  const Clock::time_point end = start + limit;
  while (!ended_at_ || master_open_) {
    // The deadline slides with the output: with 50 ms of quiet and a last byte at 30 ms, reading
    // stops at 80 ms, or at `end` if that is earlier.
    const Clock::time_point deadline = std::min(output.last.value_or(start) + quiet, end);
    if (Clock::now() >= deadline || !Pump(deadline, output)) break;
  }
  return output;
}

std::optional<Clock::time_point> PtyProgram::WaitForEnd(Clock::duration limit, Output& output) {
  const Clock::time_point end = Clock::now() + limit;
  while (!ended_at_ && Pump(end, output)) {
  }
  if (ended_at_) Reap();
  return ended_at_;
}

bool PtyProgram::Pump(Clock::time_point deadline, Output& output) {
  // ppoll ignores negative descriptors, which drops a source that has finished; otherwise it would
  // report ready at once on each call.
  pollfd watched[2] = {{ended_at_ ? -1 : pidfd_, POLLIN, 0},
                       {master_open_ ? master_ : -1, POLLIN, 0}};
  const timespec timeout = Until(deadline);
  const int ready = ppoll(watched, 2, &timeout, nullptr);
  // An interrupted wait counts as progress, so the caller tries again with its deadline unchanged.
  if (ready <= 0) return ready < 0 && errno == EINTR;
  // Stamped before reading, so the time spent on reads and the terminal model is not charged to
  // the program.
  const Clock::time_point now = Clock::now();
  if ((watched[0].revents & POLLIN) != 0 && !ended_at_) ended_at_ = now;
  // A hang-up without data also goes on to the read, which is where the closed terminal is
  // noticed.
  if (watched[1].revents == 0) return true;
  char bytes[kReadBytes];
  for (;;) {
    const ssize_t count = read(master_, bytes, sizeof bytes);
    if (count <= 0) {
      // EIO once the program and everything it started closed the terminal.
      if (count == 0 || (errno != EAGAIN && errno != EINTR)) master_open_ = false;
      return true;
    }
    const std::string_view got(bytes, std::size_t(count));
    if (!output.first) output.first = now;
    output.last = now;
    output.bytes += got;
    screen_.Feed(got);
    // Answered at once, as a program may hold back its output until its query is answered.
    if (const std::string replies = screen_.TakeReplies(); !replies.empty()) Write(replies);
  }
}

void PtyProgram::Reap() {
  if (reaped_) return;
  int status = 0;
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  reaped_ = true;
}

uint64_t PtyProgram::CpuNanoseconds() const {
  uint64_t total = 0;
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid_) + "/task";
  std::error_code error;
  // With the error code, a process that is gone gives an empty loop and a total of 0 instead of an
  // exception.
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    std::ifstream schedstat(task.path() / "schedstat");
    uint64_t on_cpu = 0;
    if (schedstat >> on_cpu) total += on_cpu;
  }
  return total;
}

long PtyProgram::PeakResidentKib() const {
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  std::string word;
  long kib = -1;
  while (status >> word) {
    // A line such as "VmHWM: 1234 kB" yields 1234; -1 remains if there is none.
    if (word == "VmHWM:" && status >> kib) break;
  }
  return kib;
}

}  // namespace zv::bench
