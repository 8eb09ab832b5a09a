#include "terminal/session/tty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/pc_facts.h"
#include "terminal/services/terminal_pc.h"
#include "terminal/session/answer_fence.h"

namespace zv::terminal {
namespace {

constexpr int kMinColumns = platform::kScreenColumns;
const int kMinRows = ScreenLayout::SmallestRows(kPictureRows);
// How long the restore waits for the terminal's last answer, for a slow
// link; a terminal that never answers costs this once at the end.
constexpr int kDrainLongestMs = 500;

TtySession* active_session = nullptr;

bool WindowSize(int fd, int& columns, int& rows) {
  winsize size{};
  if (ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) return false;
  columns = size.ws_col;
  rows = size.ws_row;
  return true;
}

termios RawModes(termios modes) {
  modes.c_iflag &= ~tcflag_t(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  modes.c_oflag &= ~tcflag_t(OPOST);
  modes.c_lflag &= ~tcflag_t(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  modes.c_cflag &= ~tcflag_t(CSIZE | PARENB);
  modes.c_cflag |= CS8;
  modes.c_cc[VMIN] = 0;
  modes.c_cc[VTIME] = 0;
  return modes;
}

std::string SizeText(int columns, int rows) {
  return std::to_string(columns) + " x " + std::to_string(rows);
}

int64_t NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1000000;
}

TerminalTraits TraitsOf(const TerminfoAnswers& answers, const Charset& charset) {
  TerminalTraits traits = DescribeTerminal(answers);
  traits.charset = charset;
  return traits;
}

// Closes the tty when opening the session fails half-way.
struct FdGuard {
  int fd;
  ~FdGuard() {
    if (fd >= 0) close(fd);
  }
};

}  // namespace

std::unique_ptr<TtySession> OpenTerminal() {
  if (active_session != nullptr) throw TerminalUnusable("zorvcfg: the terminal is already in use");
  FdGuard tty{open("/dev/tty", O_RDWR | O_CLOEXEC | O_NOCTTY)};
  if (tty.fd < 0) {
    throw TerminalUnusable(std::string("zorvcfg needs a terminal: /dev/tty: ") +
                           std::strerror(errno));
  }
  termios user_modes{};
  if (tcgetattr(tty.fd, &user_modes) != 0) {
    throw TerminalUnusable(std::string("zorvcfg needs a terminal: ") + std::strerror(errno));
  }
  TerminfoAnswers answers = AskTerminfo(tty.fd);
  int columns = 0, rows = 0;
  if (!WindowSize(tty.fd, columns, rows)) {
    throw TerminalUnusable("zorvcfg: the terminal does not tell its size");
  }
  if (columns < kMinColumns || rows < kMinRows) {
    throw TerminalUnusable("zorvcfg needs a terminal of at least " +
                           SizeText(kMinColumns, kMinRows) + "; this one is " +
                           SizeText(columns, rows));
  }
  std::unique_ptr<TtySession> session(new TtySession(tty.fd, user_modes, std::move(answers),
                                                     CharsetNamed(LocaleCodeset()), columns, rows));
  tty.fd = -1;
  return session;
}

TtySession::TtySession(int fd, const termios& user_modes, TerminfoAnswers answers,
                       const Charset& charset, int columns, int rows)
    : fd_(fd),
      user_modes_(user_modes),
      controls_(user_modes),
      answers_(std::move(answers)),
      traits_(TraitsOf(answers_, charset)),
      video_(kPictureRows, HasColour(traits_.colours)),
      presenter_(traits_.colours, CursorCodesFor(traits_), video_.Depth(), columns, rows,
                 GlyphTable::For(charset, answers_.line_drawing)),
      speaker_(*this),
      relay_(std::make_unique<SignalRelay>(fd, user_modes)) {
  traits_.columns = columns;
  traits_.rows = rows;
  active_session = this;
  previous_terminate_ = std::set_terminate(OnTerminate);
  Take();
}

TtySession::~TtySession() {
  Restore();
  std::set_terminate(previous_terminate_);
  active_session = nullptr;
  relay_.reset();
  close(fd_);
}

void TtySession::OnTerminate() {
  if (active_session != nullptr) active_session->Restore();
  std::abort();
}

void TtySession::HandleSignals() {
  for (int signal : relay_->Take()) {
    switch (signal) {
      case SIGWINCH:
        Resized();
        break;
      case SIGCONT:
        Resume();
        break;
      case SIGTSTP:
        GiveBack();
        relay_->DefaultAction(SIGTSTP);
        Resume();
        break;
      default:
        Restore();
        EndBy(signal);
    }
  }
}

// The signal goes through the relay like one from outside, so the program
// ends or stops the way it does for those.
bool TtySession::ControlKey(const KeyPress& key) {
  switch (controls_.ActionOf(key)) {
    case ControlAction::kInterrupt:
      std::raise(SIGINT);
      return true;
    case ControlAction::kSuspend:
      std::raise(SIGTSTP);
      return true;
    case ControlAction::kRepaint:
      presenter_.Invalidate();
      return true;
    case ControlAction::kNone:
      break;
  }
  return false;
}

void TtySession::EndBy(int signal) {
  relay_->DefaultAction(signal);
  // Only reached when the signal's default was somehow not to end.
  std::_Exit(128 + signal);
}

void TtySession::Present() {
  if (!held_ || too_small_) return;
  WriteAll(presenter_.Present(video_.Cells(), video_.Cursor()));
}

void TtySession::AddMode(std::string_view enable, std::string_view disable) {
  modes_.emplace_back(enable, disable);
  if (!held_) return;
  WriteAll(enable);
  relay_->SetCrashRestore(RestoreString());
}

void TtySession::Send(std::string_view bytes) {
  WriteAll(bytes);
}

// The terminal is the user's for good: an ending signal that came while the
// program was busy (starting, loading, saving) ends it now, and one that
// comes later acts at once.
void TtySession::Restore() {
  GiveBack();
  relay_->Release();
  for (int signal : relay_->Take()) {
    if (SignalRelay::Ends(signal)) EndBy(signal);
  }
}

void TtySession::GiveBack() {
  if (!held_) return;
  held_ = false;
  relay_->SetCrashRestore({});
  WriteAll(RestoreString() + std::string(kAttributesRequest));
  tcdrain(fd_);
  DrainAnswers();
  tcsetattr(fd_, TCSAFLUSH, &user_modes_);
}

void TtySession::Take() {
  // TCSANOW: keys typed meanwhile stay for the program.
  const termios raw = RawModes(user_modes_);
  tcsetattr(fd_, TCSANOW, &raw);
  WriteAll(EnterString());
  held_ = true;
  relay_->SetCrashRestore(RestoreString());
  presenter_.Invalidate();
}

// After a stop, or a continue from outside, the terminal may have been used
// by others: raw mode and the modes again, and the whole picture.
void TtySession::Resume() {
  Take();
  Resized();
}

void TtySession::Resized() {
  int columns = traits_.columns, rows = traits_.rows;
  WindowSize(fd_, columns, rows);
  traits_.columns = columns;
  traits_.rows = rows;
  presenter_.Resize(columns, rows);
  too_small_ = !presenter_.Layout().Fits();
  if (!too_small_) {
    Present();
    return;
  }
  if (held_) {
    const std::string wanted = "at least " + SizeText(kMinColumns, kMinRows);
    const std::string now = "(now " + SizeText(columns, rows) + ")";
    WriteAll(presenter_.Notice({"Please make the terminal", wanted, now}));
  }
}

// Reads and drops what the terminal sends until the answer to the request
// that ended the restore string, so no mouse report and no answer to an
// earlier question reaches the shell.
void TtySession::DrainAnswers() {
  AttributesAnswer answer;
  char sink[256];
  const int64_t end = NowMs() + kDrainLongestMs;
  for (int64_t left = kDrainLongestMs; left > 0; left = end - NowMs()) {
    pollfd tty{fd_, POLLIN, 0};
    if (poll(&tty, 1, static_cast<int>(left)) <= 0) break;
    const ssize_t got = read(fd_, sink, sizeof sink);
    if (got <= 0 || answer.Seen(std::string_view(sink, std::size_t(got)))) break;
  }
  tcflush(fd_, TCIFLUSH);
}

void TtySession::WriteAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd_, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(std::size_t(written));
    } else if (written < 0 && errno == EAGAIN) {
      pollfd tty{fd_, POLLOUT, 0};
      poll(&tty, 1, -1);
    } else if (written == 0 || errno != EINTR) {
      return;  // the terminal is gone (hang-up); nothing is left to show
    }
  }
}

std::string TtySession::EnterString() const {
  std::string enter = EnterAlternateScreen(answers_) + "\x1b[?7l";
  if (!traits_.charset.IsUtf8()) enter += answers_.enable_line_drawing;
  for (const auto& mode : modes_) enter += mode.first;
  return enter;
}

// The screen is cleared before the alternate screen is left: where the
// terminal has none (the Linux console, a vt100) no picture stays behind.
std::string TtySession::RestoreString() const {
  std::string restore;
  for (auto mode = modes_.rbegin(); mode != modes_.rend(); ++mode) restore += mode->second;
  if (!traits_.charset.IsUtf8()) restore += answers_.line_drawing.leave;
  restore += "\x1b[0m";
  restore += CursorStyleReset(CursorCodesFor(traits_));
  restore += "\x1b[?25h\x1b[?7h\x1b[H\x1b[2J";
  return restore + LeaveAlternateScreen(answers_);
}

}  // namespace zv::terminal
