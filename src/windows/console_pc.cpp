/*
 * Builds the console services around one session and hands them out as a single set of references.
 * Input flows from the session's handle through the input object to keyboard and mouse, while the
 * video's cells go out through the presenter. A window size change travels from the input back to
 * the presenter.
 */
#include "windows/console_pc.h"

#include "terminal/presenter/terminal_video.h"
#include "windows/console_input.h"
#include "windows/console_keyboard.h"
#include "windows/console_mouse.h"
#include "windows/console_presenter.h"
#include "windows/console_session.h"
#include "windows/console_speaker.h"
#include "windows/console_ticks.h"
#include "windows/console_wait.h"
#include "windows/windows_files.h"

namespace zv::windows {
namespace {

// The console has colours: a VGA with a colour display in mode 3.
class WindowsConsolePc : public ConsolePc {
 public:
  explicit WindowsConsolePc(std::unique_ptr<ConsoleSession> session)
      : session_(std::move(session)),
        video_(session_->Rows(), true),
        presenter_(session_->Output(), video_),
        input_(session_->Input(), video_.Depth(), [this] { Resized(); }),
        wait_(*session_, presenter_, input_),
        keyboard_(*session_, input_, wait_),
        mouse_(input_),
        ticks_(input_, wait_),
        speaker_(*session_, presenter_) {}

  // The set refers to members of this object, so it must not outlive it.
  platform::Pc Services() override {
    return {video_, keyboard_, ticks_, mouse_, speaker_, wait_, files_};
  }

 private:
  void Resized() {
    // If the size cannot be read, both stay 0 and the presenter treats the window as too small.
    int columns = 0, rows = 0;
    session_->WindowSize(columns, rows);
    presenter_.Resized(columns, rows);
  }

  // Members are built in this order and destroyed in reverse: the session comes first because the
  // others use its handles, and is given up last.
  std::unique_ptr<ConsoleSession> session_;
  terminal::TerminalVideo video_;
  ConsolePresenter presenter_;
  ConsoleInput input_;
  ConsoleWait wait_;
  ConsoleKeyboard keyboard_;
  ConsoleMouse mouse_;
  ConsoleTicks ticks_;
  ConsoleSpeaker speaker_;
  WindowsFiles files_;
};

}  // namespace

std::unique_ptr<ConsolePc> ConsolePc::Open() {
  return std::make_unique<WindowsConsolePc>(ConsoleSession::Take());
}

}  // namespace zv::windows
