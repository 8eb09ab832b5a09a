/*
 * Takes over the process's console and gives it back on each way out. Take checks the console and
 * window before anything is changed, and the constructor then installs the hooks and switches the
 * screen. Normal destruction, a control event and std::terminate all go through Restore, which
 * acts once. The control handler and the main thread share the ended event, and the handler and
 * the terminate hook find the session through one global pointer.
 */
#include "windows/console_session.h"

#include <string>

#include "platform/pc_facts.h"
#include "windows/console_unusable.h"

namespace zv::windows {
namespace {

constexpr int kMinColumns = platform::kScreenColumns;
constexpr int kMinRows = 24;
// How long the control handler leaves the main thread to end the program.
constexpr DWORD kHandOverMs = 500;
// Window and mouse events, no quick-edit selection; Ctrl+C to the handler.
constexpr DWORD kEditorInputMode =
    ENABLE_WINDOW_INPUT | ENABLE_MOUSE_INPUT | ENABLE_EXTENDED_FLAGS | ENABLE_PROCESSED_INPUT;

// The hooks are plain functions without a context argument, so they reach the session here; it
// also keeps a second one from being taken.
std::atomic<ConsoleSession*> active_session{nullptr};

std::string SizeText(int columns, int rows) {
  return std::to_string(columns) + " x " + std::to_string(rows);
}

HANDLE OpenConsole(const wchar_t* name) {
  return CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     nullptr, OPEN_EXISTING, 0, nullptr);
}

void CloseIfOpen(HANDLE handle) {
  if (handle != INVALID_HANDLE_VALUE && handle != nullptr) CloseHandle(handle);
}

void WindowOf(const CONSOLE_SCREEN_BUFFER_INFO& info, int& columns, int& rows) {
  columns = info.srWindow.Right - info.srWindow.Left + 1;
  rows = info.srWindow.Bottom - info.srWindow.Top + 1;
}

}  // namespace

std::unique_ptr<ConsoleSession> ConsoleSession::Take() {
  if (active_session.load() != nullptr)
    throw ConsoleUnusable("zorvcfg: the console is already in use");
  // CONIN$ and CONOUT$ name the console itself, even when the standard streams are redirected.
  const HANDLE input = OpenConsole(L"CONIN$");
  const HANDLE previous = OpenConsole(L"CONOUT$");
  DWORD input_mode = 0;
  CONSOLE_SCREEN_BUFFER_INFO info;
  // These calls also fail on a handle that did not open, so one test covers both opens.
  if (!GetConsoleMode(input, &input_mode) || !GetConsoleScreenBufferInfo(previous, &info)) {
    CloseIfOpen(input);
    CloseIfOpen(previous);
    throw ConsoleUnusable("zorvcfg needs a console");
  }
  int columns = 0, rows = 0;
  WindowOf(info, columns, rows);
  // Each failure from here on closes what was opened before it throws, as no session owns the
  // handles yet.
  if (columns < kMinColumns || rows < kMinRows) {
    CloseIfOpen(input);
    CloseIfOpen(previous);
    throw ConsoleUnusable("zorvcfg needs a console window of at least " +
                          SizeText(kMinColumns, kMinRows) + "; this one is " +
                          SizeText(columns, rows));
  }
  const HANDLE buffer =
      CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, CONSOLE_TEXTMODE_BUFFER, nullptr);
  if (buffer == INVALID_HANDLE_VALUE) {
    CloseIfOpen(input);
    CloseIfOpen(previous);
    throw ConsoleUnusable("zorvcfg: cannot make a console screen buffer");
  }
  // As large as the window, so it shows no scroll bars.
  SetConsoleScreenBufferSize(buffer, {SHORT(columns), SHORT(rows)});
  return std::unique_ptr<ConsoleSession>(
      new ConsoleSession(input, previous, buffer, input_mode, rows));
}

// Takes ownership of the three handles. The ended event is manual-reset and starts unset: once
// raised it stays raised, so no later look can miss it.
ConsoleSession::ConsoleSession(HANDLE input, HANDLE previous, HANDLE buffer, DWORD input_mode,
                               int rows)
    : input_(input),
      previous_(previous),
      buffer_(buffer),
      ended_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      input_mode_(input_mode),
      rows_(rows) {
  // Set before the hooks are installed, so that they find a session from their first call.
  active_session = this;
  previous_terminate_ = std::set_terminate(OnTerminate);
  SetConsoleCtrlHandler(OnControl, TRUE);
  SetConsoleMode(input_, kEditorInputMode);
  SetConsoleActiveScreenBuffer(buffer_);
}

ConsoleSession::~ConsoleSession() {
  // Comes first because it needs the input and previous-screen handles, which are closed last.
  Restore();
  SetConsoleCtrlHandler(OnControl, FALSE);
  std::set_terminate(previous_terminate_);
  active_session = nullptr;
  CloseHandle(ended_);
  CloseHandle(buffer_);
  CloseHandle(previous_);
  CloseHandle(input_);
}

// Leaves both arguments untouched when the query fails, so callers set them beforehand.
void ConsoleSession::WindowSize(int& columns, int& rows) const {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (GetConsoleScreenBufferInfo(buffer_, &info)) WindowOf(info, columns, rows);
}

void ConsoleSession::EndIfAsked() {
  // A timeout of 0 only polls; without a control event this returns at once.
  if (WaitForSingleObject(ended_, 0) != WAIT_OBJECT_0) return;
  Restore();
  ExitProcess(kEndedByControl);
}

void ConsoleSession::Pause(DWORD milliseconds) {
  // Waiting on the event instead of sleeping lets a control event cut the pause short.
  WaitForSingleObject(ended_, milliseconds);
  EndIfAsked();
}

// The previous screen buffer comes back with its picture and cursor, the
// input modes as they were. The code page was never changed: every cell
// goes out as UTF-16.
void ConsoleSession::Restore() {
  // The exchange lets just one caller through, whichever thread comes first.
  if (restored_.exchange(true)) return;
  SetConsoleActiveScreenBuffer(previous_);
  SetConsoleMode(input_, input_mode_);
}

// Windows runs this on a thread of its own, alongside the main thread.
BOOL WINAPI ConsoleSession::OnControl(DWORD) {
  ConsoleSession* session = active_session.load();
  if (session == nullptr) return FALSE;
  SetEvent(session->ended_);
  // If the main thread reaches EndIfAsked within these 500 ms, the process ends there and the
  // lines below never run.
  Sleep(kHandOverMs);
  session->Restore();
  ExitProcess(kEndedByControl);
}

void ConsoleSession::OnTerminate() {
  if (ConsoleSession* session = active_session.load()) session->Restore();
  // A terminate handler may not return.
  std::abort();
}

}  // namespace zv::windows
