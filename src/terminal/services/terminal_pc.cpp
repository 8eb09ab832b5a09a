/*
 * Builds the PC's services around one terminal session and hands them out together. The
 * constructor wires the parts in order: the session gives the input its descriptor and traits, the
 * input feeds keyboard, mouse and ticks, and signals, control keys and mouse positions go back to
 * the session through callbacks. Terminal modes are added by what the session's traits report,
 * each with the sequence that turns it off.
 */
#include "terminal/services/terminal_pc.h"

#include "terminal/input/tty_input.h"
#include "terminal/services/console_shift_state.h"
#include "terminal/services/monotonic_ticks.h"
#include "terminal/services/posix_files.h"
#include "terminal/services/terminal_keyboard.h"
#include "terminal/services/terminal_mouse.h"
#include "terminal/services/terminal_speaker.h"
#include "terminal/services/terminal_ticks.h"
#include "terminal/services/terminal_wait.h"
#include "terminal/session/tty_session.h"

namespace zv::terminal {
namespace {

TerminalKeyboard::LiveShift LiveShiftOf(const TtySession& session) {
  // An empty function makes the keyboard count the live shift bits as 0. The other one captures
  // the descriptor alone, not the session.
  if (!session.Traits().linux_console) return {};
  return [fd = session.InputFd()] { return ConsoleShiftState(fd); };
}

class TtyPc : public TerminalPc {
 public:
  explicit TtyPc(std::unique_ptr<TtySession> session)
      : session_(std::move(session)),
        input_(
            session_->InputFd(), [this] { return clock_.Milliseconds(); }, kScreenColumns,
            session_->Video().Depth(), DialectOf(session_->Traits())),
        wait_(*session_, input_),
        ticks_([this] { return clock_.Microseconds(); }, input_,
               [this](int most_ms) { wait_.WaitAtMost(most_ms); }),
        keyboard_(input_, wait_, LiveShiftOf(*session_), session_.get()),
        mouse_(input_, session_->Traits().mouse, session_.get()),
        speaker_(*session_) {
    if (session_->Traits().xterm_family) session_->AddMode(kEscapeForAltOn, kEscapeForAltOff);
    // The wrapped request goes out besides the plain one, not in its place: the multiplexer keeps
    // the plain one, and this one is for the terminal outside.
    if (session_->Traits().inside_tmux) {
      session_->AddMode(ThroughTmux(kEscapeForAltOn), ThroughTmux(kEscapeForAltOff));
    }
    if (session_->Traits().inside_screen) {
      session_->AddMode(ThroughScreen(kEscapeForAltOn), ThroughScreen(kEscapeForAltOff));
    }
    if (session_->Traits().mouse) session_->AddMode(kMouseReportingOn, kMouseReportingOff);
    // A terminal that reports the mouse as xterm does brackets pastes too.
    if (session_->Traits().mouse) session_->AddMode(kBracketedPasteOn, kBracketedPasteOff);
    input_.InterceptKeys([this](const KeyPress& key) { return session_->ControlKey(key); });
    // Rewrites a reported position in place into picture coordinates; the result tells the input
    // whether the picture is shown at all.
    input_.MapPositions([this](int& column, int& row) {
      const Position at = session_->ToPicture({column, row});
      column = at.x;
      row = at.y;
      return session_->PictureShown();
    });
    input_.CheckSignals([this] { session_->HandleWaitingSignals(); });
    input_.OnKeyboardProtocol([this] { session_->KeyboardProtocolAnswered(); });
    // Comes after the callbacks are set, so that what was typed ahead meets the same key and
    // position handling as later input.
    input_.Preload(session_->TakeTypedAhead());
  }

  platform::Pc Services() override {
    return {session_->Video(), keyboard_, ticks_, mouse_, speaker_, wait_, files_};
  }
  void Restore() override { session_->Restore(); }

 private:
  // The order of these members matters: they are built from the top down and destroyed from the
  // bottom up. The session and the clock come before the input that uses them, and the input
  // before the wait, ticks, keyboard and mouse that hold on to it.
  std::unique_ptr<TtySession> session_;
  MonotonicTicks clock_;
  TtyInput input_;
  TerminalWait wait_;
  TerminalTicks ticks_;
  TerminalKeyboard keyboard_;
  TerminalMouse mouse_;
  TerminalSpeaker speaker_;
  PosixFiles files_;
};

}  // namespace

std::unique_ptr<TerminalPc> TerminalPc::Open() {
  return std::make_unique<TtyPc>(OpenTerminal());
}

}  // namespace zv::terminal
