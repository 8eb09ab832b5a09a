#pragma once
// The editor on an in-memory PC, for the micro benchmarks: the terminal's
// own video adapter and presenter, and the fake PC's keyboard, mouse,
// clock, speaker and files. Each time the editor waits for input the frame
// is presented, as the terminal session does, and the benchmark's hook is
// called; the hook must give the next key.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/config_file.h"
#include "app/run_time.h"
#include "platform/input_wait.h"
#include "support/fake_clock.h"
#include "support/fake_files.h"
#include "support/fake_keyboard.h"
#include "support/fake_mouse.h"
#include "terminal/decoder/input_events.h"
#include "terminal/presenter/screen_presenter.h"
#include "terminal/presenter/terminal_video.h"

namespace zv::bench {

class EditorHarness {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;

  // The run time over the PC, and the settings a folder without
  // ZORVANE.CFG gives.
  EditorHarness();

  // What the keyboard BIOS answers for the key a terminal sends as `bytes`.
  static terminal::KeyPress Decode(std::string_view bytes);

  // Runs the editor until a key ends it (Escape); `on_wait` is called at
  // every wait for input.
  void Run(std::function<void()> on_wait);
  void Press(const terminal::KeyPress& key);
  // Off: the waits present nothing, only the cells are drawn.
  void SetPresenting(bool on) { presenting_ = on; }

  // The bytes the last wait presented.
  const std::string& Presented() const { return presented_; }
  std::span<const uint8_t> Cells() const { return video_.Cells(); }
  terminal::CursorView Cursor() const { return video_.Cursor(); }

 private:
  class Wait : public platform::InputWait {
   public:
    explicit Wait(EditorHarness& owner) : owner_(owner) {}
    void WaitForInput() override;

   private:
    EditorHarness& owner_;
  };

  test::FakeClock clock_;
  terminal::TerminalVideo video_{kRows, true};
  test::FakeKeyboard keyboard_{clock_};
  test::FakeMouse mouse_;
  test::FakeSpeaker speaker_{clock_};
  test::FakeFiles files_;
  Wait wait_{*this};
  terminal::ScreenPresenter presenter_{terminal::ColourDepth::kSixteen,
                                       terminal::CursorCodes::kDecscusr, kRows, kColumns, kRows};
  std::optional<RunTime> run_time_;
  std::optional<ConfigFileBinding> binding_;
  std::function<void()> on_wait_;
  std::string presented_;
  bool presenting_ = true;
};

}  // namespace zv::bench
