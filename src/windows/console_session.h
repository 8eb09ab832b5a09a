#pragma once
// The session on the process's console: a screen buffer of its own made
// active (as the alternate screen on a terminal), the input modes the
// editor needs, and the restore every way out performs. Ctrl+C, Ctrl+Break
// and closing the window end the program through the control handler,
// saving nothing: the handler raises the ended event, which the main
// thread acts on at its next look; a main thread that does not look in
// time is ended by the handler.
#include <windows.h>

#include <atomic>
#include <exception>
#include <memory>

namespace zv::windows {

// What the process exits with when a control event ends it.
inline constexpr UINT kEndedByControl = 0xC000013A;

class ConsoleSession {
 public:
  // Throws ConsoleUnusable (no console, a window below 80 x 24).
  static std::unique_ptr<ConsoleSession> Take();
  ~ConsoleSession();
  ConsoleSession(const ConsoleSession&) = delete;
  ConsoleSession& operator=(const ConsoleSession&) = delete;

  HANDLE Input() const { return input_; }
  HANDLE Output() const { return buffer_; }
  HANDLE Ended() const { return ended_; }
  int Rows() const { return rows_; }

  // The window's size now, in cells.
  void WindowSize(int& columns, int& rows) const;
  // On the main thread: a control event came, so the console is given back
  // and the process ends.
  void EndIfAsked();
  // As long as `milliseconds`, or until a control event ends the program.
  void Pause(DWORD milliseconds);
  // Gives the console back as it was; safe to call more than once and from
  // the control handler's thread.
  void Restore();

 private:
  ConsoleSession(HANDLE input, HANDLE previous, HANDLE buffer, DWORD input_mode, int rows);
  static BOOL WINAPI OnControl(DWORD event);
  static void OnTerminate();

  HANDLE input_;
  HANDLE previous_;
  HANDLE buffer_;
  HANDLE ended_;
  DWORD input_mode_;
  int rows_;
  std::atomic<bool> restored_{false};
  std::terminate_handler previous_terminate_ = nullptr;
};

}  // namespace zv::windows
