#pragma once
// The session on the controlling terminal (/dev/tty): raw mode, the
// alternate screen, autowrap off, the modes other parts switch on, and
// the restore that every way out performs. The tty is read without
// blocking (VMIN 0, VTIME 0); wait for it with poll(2).
#include <termios.h>

#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "terminal/presenter/screen_presenter.h"
#include "terminal/presenter/terminal_video.h"
#include "terminal/session/charset_choice.h"
#include "terminal/session/signals.h"
#include "terminal/session/terminal_session.h"
#include "terminal/session/terminfo_traits.h"
#include "terminal/session/tty_controls.h"

namespace zv::terminal {

class TtySession : public TerminalSession {
 public:
  ~TtySession() override;
  TtySession(const TtySession&) = delete;
  TtySession& operator=(const TtySession&) = delete;

  const TerminalTraits& Traits() const override { return traits_; }
  int InputFd() const override { return fd_; }
  int SignalFd() const override { return relay_->ReadFd(); }
  void HandleSignals() override;
  void Present() override;
  void AddMode(std::string_view enable, std::string_view disable) override;
  void Send(std::string_view bytes) override;
  void Restore() override;

  // Acts on the tty's interrupt and suspend characters and Ctrl+L as the
  // terminal would: the signal, or the whole screen again. Answers whether
  // the key was one of them.
  bool ControlKey(const KeyPress& key);

  // The terminal answered that it speaks the keyboard protocol.
  void KeyboardProtocolAnswered();

  // What was typed while the start-up questions were answered.
  std::string TakeTypedAhead() { return std::exchange(typed_ahead_, {}); }

  // Where a terminal cell is in the picture, as the picture is shown now.
  Position ToPicture(Position terminal) const { return presenter_.Layout().ToPicture(terminal); }
  // Whether the picture fits the terminal, or the too-small notice shows.
  bool PictureShown() const { return presenter_.Layout().Fits(); }

  // The video adapter whose cells this session shows.
  TerminalVideo& Video() { return video_; }

 private:
  friend std::unique_ptr<TtySession> OpenTerminal();
  TtySession(int fd, const termios& user_modes, TerminfoAnswers answers,
             const CharsetChoice& charset, int columns, int rows);

  void Take();
  void GiveBack();
  [[noreturn]] void EndBy(int signal);
  void Resume();
  void Resized();
  void DrainAnswers();
  void AskAtStart(bool ask_charset);
  void DrawIn(const Charset& charset);
  void Collect(const std::vector<int>& signals);
  void ActOnCollected();
  void WriteAll(std::string_view bytes);
  bool WriteOut(std::string_view bytes, int64_t deadline);
  bool AwaitRoom(int64_t deadline);
  std::string EnterString() const;
  std::string RestoreString() const;
  static void OnTerminate();

  int fd_;
  termios user_modes_;
  TtyControls controls_;
  TerminfoAnswers answers_;
  TerminalTraits traits_;
  TerminalVideo video_;
  ScreenPresenter presenter_;
  std::unique_ptr<SignalRelay> relay_;
  std::vector<std::pair<std::string, std::string>> modes_;
  std::vector<int> collected_;  // signals taken while a write waited
  bool acting_ = false;         // acting on collected signals
  std::string typed_ahead_;
  bool held_ = false;
  bool keyboard_protocol_ = false;  // its first level pushed
  bool too_small_ = false;
  std::terminate_handler previous_terminate_ = nullptr;
};

// Takes the controlling terminal over; throws TerminalUnusable (no tty, an
// unknown or unaddressable type, smaller than the smallest layout).
std::unique_ptr<TtySession> OpenTerminal();

}  // namespace zv::terminal
