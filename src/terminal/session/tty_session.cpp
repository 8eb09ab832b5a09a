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
#include <functional>

#include "platform/pc_facts.h"
#include "terminal/session/answer_fence.h"
#include "terminal/session/startup_answers.h"
#include "terminal/session/terminal_unusable.h"

namespace zv::terminal {
namespace {

constexpr int kMinColumns = platform::kScreenColumns;
const int kMinRows = ScreenLayout::SmallestRows(kPictureRows);
// How long the restore waits for the terminal's last answer, for a slow
// link; a terminal that never answers costs this once at the end.
constexpr int kDrainLongestMs = 500;
// How long the start waits for the terminal's answers to its questions; a
// terminal that answers none costs this once.
constexpr int kStartAnswersLongestMs = 200;
// Where the cursor is after "é" at the start of a line on a UTF-8 terminal.
constexpr int kUtf8Column = 2;
// How long the restore waits for a terminal that stopped reading.
constexpr int kRestoreLongestMs = 500;
constexpr int64_t kNoDeadline = -1;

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

// Reads what the terminal sends until `seen` says the last answer has come,
// `longest_ms` have gone or `stop_fd` (when not -1) becomes readable.
void ReadAnswers(int fd, int stop_fd, int longest_ms,
                 const std::function<bool(std::string_view)>& seen) {
  char bytes[256];
  const int64_t end = NowMs() + longest_ms;
  for (int64_t left = longest_ms; left > 0; left = end - NowMs()) {
    pollfd ready[2] = {{fd, POLLIN, 0}, {stop_fd, POLLIN, 0}};
    if (poll(ready, stop_fd < 0 ? 1 : 2, static_cast<int>(left)) <= 0) break;
    if ((ready[0].revents & POLLIN) == 0) break;
    const ssize_t got = read(fd, bytes, sizeof bytes);
    if (got <= 0 || seen(std::string_view(bytes, std::size_t(got)))) break;
  }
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
  const char* charset_setting = std::getenv("ZORVCFG_CHARSET");
  const CharsetChoice charset =
      ChooseCharset(charset_setting == nullptr ? "" : charset_setting, LocaleCodeset());
  std::unique_ptr<TtySession> session(
      new TtySession(tty.fd, user_modes, std::move(answers), charset, columns, rows));
  tty.fd = -1;
  return session;
}

TtySession::TtySession(int fd, const termios& user_modes, TerminfoAnswers answers,
                       const CharsetChoice& charset, int columns, int rows)
    : fd_(fd),
      user_modes_(user_modes),
      controls_(user_modes),
      answers_(std::move(answers)),
      traits_(TraitsOf(answers_, charset.charset)),
      video_(kPictureRows, HasColour(traits_.colours)),
      presenter_(traits_.colours, CursorCodesFor(traits_), video_.Depth(), columns, rows,
                 GlyphTable::For(charset.charset, answers_.line_drawing)),
      relay_(std::make_unique<SignalRelay>(fd, user_modes)) {
  traits_.columns = columns;
  traits_.rows = rows;
  active_session = this;
  previous_terminate_ = std::set_terminate(OnTerminate);
  Take();
  AskAtStart(charset.ask_terminal);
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
  Collect(relay_->Take());
  ActOnCollected();
}

// An ending signal ends the program at once, even in the middle of a write;
// the others wait until no write is under way.
void TtySession::Collect(const std::vector<int>& signals) {
  for (int signal : signals) {
    if (SignalRelay::Ends(signal)) {
      Restore();
      EndBy(signal);
    }
    collected_.push_back(signal);
  }
}

// Resizes that came together are one repaint, of the final size, after the
// stops and continues among them (which repaint anyway).
void TtySession::ActOnCollected() {
  if (acting_) return;
  acting_ = true;
  while (!collected_.empty()) {
    bool resized = false;
    for (int signal : std::exchange(collected_, {})) {
      if (signal == SIGWINCH) {
        resized = true;
        continue;
      }
      if (signal == SIGTSTP) {
        GiveBack();
        relay_->DefaultAction(SIGTSTP);
      }
      Resume();
      resized = false;
    }
    if (resized) Resized();
  }
  acting_ = false;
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

// The terminal's answer to the request after the restore string shows it
// has read all before it. A terminal that does not read within the limit
// gets the restore string alone, in place of the output still waiting for
// it, so that it finds it when it reads again; the program does not wait
// for it any longer.
void TtySession::GiveBack() {
  if (!held_) return;
  held_ = false;
  relay_->SetCrashRestore({});
  const std::string restore = RestoreString();
  if (WriteOut(restore + std::string(kAttributesRequest), NowMs() + kRestoreLongestMs)) {
    DrainAnswers();
  } else {
    tcflush(fd_, TCOFLUSH);
    static_cast<void>(write(fd_, restore.data(), restore.size()));
    tcflush(fd_, TCIFLUSH);
  }
  tcsetattr(fd_, TCSANOW, &user_modes_);
}

void TtySession::Take() {
  // TCSANOW: keys typed meanwhile stay for the program. Writes do not
  // block: a terminal that stops reading never keeps a signal waiting.
  const termios raw = RawModes(user_modes_);
  tcsetattr(fd_, TCSANOW, &raw);
  fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK);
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
  ReadAnswers(fd_, -1, kDrainLongestMs,
              [&answer](std::string_view bytes) { return answer.Seen(bytes); });
  tcflush(fd_, TCIFLUSH);
}

// Where the locale does not tell, a two-byte UTF-8 character (é) written at
// the start of a line shows whether the terminal decodes UTF-8: the cursor
// moved one column; no answer counts as UTF-8. The line is the second, so
// that an answer that comes too late (CSI 2 ; column R) is no key. That answer decides the
// first frame, so the start waits for it (a signal cuts the wait short).
// Otherwise the first frame follows the question for the keyboard protocol
// at once and its answer comes among the keys.
void TtySession::AskAtStart(bool ask_charset) {
  if (!ask_charset) {
    WriteAll(kKeyboardFlagsRequest);
    return;
  }
  WriteAll("\x1b[2H\xc3\xa9" + std::string(kCursorPositionRequest) +
           std::string(kKeyboardFlagsRequest) + std::string(kAttributesRequest));
  StartupAnswers answers(true);
  ReadAnswers(fd_, relay_->ReadFd(), kStartAnswersLongestMs,
              [&answers](std::string_view bytes) { return answers.Feed(bytes); });
  typed_ahead_ = answers.TypedAhead();
  const int column = answers.CursorColumn();
  if (column != 0 && column != kUtf8Column) DrawIn(Charset::Ascii());
  if (answers.KeyboardProtocol()) KeyboardProtocolAnswered();
}

// The protocol's first level is pushed while the program runs, once.
void TtySession::KeyboardProtocolAnswered() {
  if (keyboard_protocol_) return;
  keyboard_protocol_ = true;
  AddMode(kKeyboardProtocolOn, kKeyboardProtocolOff);
}

// The terminal does not decode UTF-8: its line-drawing set, or ASCII.
void TtySession::DrawIn(const Charset& charset) {
  traits_.charset = charset;
  presenter_ =
      ScreenPresenter(traits_.colours, CursorCodesFor(traits_), video_.Depth(), traits_.columns,
                      traits_.rows, GlyphTable::For(charset, answers_.line_drawing));
  WriteAll(answers_.enable_line_drawing);
  relay_->SetCrashRestore(RestoreString());
}

void TtySession::WriteAll(std::string_view bytes) {
  WriteOut(bytes, kNoDeadline);
  ActOnCollected();
}

// False when `deadline` (ms, kNoDeadline: none) came first.
bool TtySession::WriteOut(std::string_view bytes, int64_t deadline) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd_, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(std::size_t(written));
    } else if (written < 0 && errno == EAGAIN) {
      if (!AwaitRoom(deadline)) return false;
    } else if (written == 0 || errno != EINTR) {
      return true;  // the terminal is gone (hang-up); nothing is left to show
    }
  }
  return true;
}

// Waits until the terminal takes more; without a deadline the signals that
// come meanwhile are collected, so an ending one acts at once.
bool TtySession::AwaitRoom(int64_t deadline) {
  pollfd watched[2] = {{fd_, POLLOUT, 0}, {relay_->ReadFd(), POLLIN, 0}};
  const bool limited = deadline != kNoDeadline;
  const int timeout = limited ? static_cast<int>(std::max<int64_t>(deadline - NowMs(), 0)) : -1;
  const int ready = poll(watched, limited ? 1 : 2, timeout);
  if (ready == 0) return false;
  if (ready > 0 && !limited && (watched[1].revents & POLLIN) != 0) Collect(relay_->Take());
  return true;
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
