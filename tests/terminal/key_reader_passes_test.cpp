// The key reader's passes over the terminal's keyboard, mouse, tick counter
// and wait, fed through a pipe on test time: what a pass of GetKey sees when
// the terminal's bytes come at awkward moments, a held button, and the Linux
// console's live shift state.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "input/input_run_time.h"
#include "input/key_input.h"
#include "input/mouse_input.h"
#include "key_names.h"
#include "pipe_terminal.h"
#include "platform/keyboard_bios.h"
#include "support/fake_pc.h"
#include "terminal/input/tty_input.h"
#include "terminal/services/terminal_keyboard.h"
#include "terminal/services/terminal_mouse.h"
#include "terminal/services/terminal_ticks.h"
#include "terminal/services/terminal_wait.h"

namespace zv::terminal {
namespace {

constexpr char kPressAt10x5[] = "\x1b[<0;10;5M";
constexpr char kReleaseAt10x5[] = "\x1b[<0;10;5m";

// A delay moves test time on; what the terminal sends meanwhile is
// written into the pipe.
class TestSpeaker : public platform::Speaker {
 public:
  explicit TestSpeaker(uint64_t& now_ms) : now_ms_(now_ms) {}
  void Sound(uint16_t) override {}
  void NoSound() override {}
  void Delay(uint16_t milliseconds) override {
    now_ms_ += milliseconds;
    if (during_delay) std::exchange(during_delay, nullptr)();
  }
  std::function<void()> during_delay;

 private:
  uint64_t& now_ms_;
};

// The terminal's mouse driver, with bytes arriving right after a given
// button read: between a pass's first question and the ones after it.
class WatchedMouse : public platform::MouseDriver {
 public:
  explicit WatchedMouse(platform::MouseDriver& driver) : driver_(driver) {}
  bool VectorInstalled() override { return driver_.VectorInstalled(); }
  platform::MouseResetAnswer Reset() override { return driver_.Reset(); }
  void ShowPointer() override {}
  void HidePointer() override {}
  platform::MouseReading Read() override {
    const platform::MouseReading reading = driver_.Read();
    if (++reads_ == after_read_number && after_read) std::exchange(after_read, nullptr)();
    return reading;
  }
  void SetPosition(uint16_t x, uint16_t y) override { driver_.SetPosition(x, y); }
  platform::ButtonCount Presses(uint16_t button) override { return driver_.Presses(button); }
  platform::ButtonCount Releases(uint16_t button) override { return driver_.Releases(button); }

  platform::MouseReading ReadPosition() override { return driver_.ReadPosition(); }

  int Reads() const { return reads_; }
  int after_read_number = 0;
  std::function<void()> after_read;

 private:
  platform::MouseDriver& driver_;
  int reads_ = 0;
};

// What a pass of the key reader gave: a key, or a click with its cell.
struct PassEvent {
  KeyCode code;
  int col = 0, row = 0;
  bool operator==(const PassEvent&) const = default;
};

void PrintTo(const PassEvent& event, std::ostream* os) {
  *os << event.code;
  if (event.col != 0) *os << "@" << event.col << "," << event.row;
}

class KeyReaderPasses : public ::testing::Test {
 protected:
  void SetUp() override { run_time.emplace(pc); }

  KeyCode Next() {
    Keys->GetKey();
    return Keys->LastKey();
  }
  void Send(std::string_view bytes) { session.input.Write(bytes); }

  test::PipeSession session;
  uint64_t now_ms = 1000;
  uint8_t live_shift = 0;
  TtyInput input{session.InputFd(), [this] { return now_ms; }, 80, 25};
  TerminalWait wait{session, input};
  TerminalKeyboard keyboard{input, wait, [this] { return live_shift; }, &session};
  TerminalMouse terminal_mouse{input, true, &session};
  WatchedMouse mouse{terminal_mouse};
  // The tick counter's waits: nothing comes during them, test time runs out.
  std::vector<int> tick_waits;
  TerminalTicks ticks{[this] { return now_ms * 1000; }, input,
                      [this](int most_ms) {
                        tick_waits.push_back(most_ms);
                        now_ms += static_cast<uint64_t>(most_ms);
                      }};
  TestSpeaker speaker{now_ms};
  test::FakeVideo video;
  test::FakeFiles files;
  platform::Pc pc{video, keyboard, ticks, mouse, speaker, wait, files};
  std::optional<InputRunTime> run_time;
};

// The button is held over several passes and let go while a pass is
// between its button read and its release count: a run of single clicks.
TEST_F(KeyReaderPasses, AHeldClickStaysSingleWhenItsReleaseComesMidPass) {
  Send(kPressAt10x5);
  EXPECT_EQ(Next(), kLeftClick);
  mouse.after_read_number = mouse.Reads() + 1;
  mouse.after_read = [this] { Send(kReleaseAt10x5); };
  EXPECT_EQ(Next(), kLeftClick);
  Send("q");
  EXPECT_EQ(Next(), 'q');
}

// SSH and slow links: the second click comes in a read of its own while
// the key reader pauses after the first.
TEST_F(KeyReaderPasses, ADoubleClickWhoseSecondClickIsReadApart) {
  Send(std::string(kPressAt10x5) + kReleaseAt10x5);
  speaker.during_delay = [this] { Send(std::string(kPressAt10x5) + kReleaseAt10x5); };
  EXPECT_EQ(Next(), kLeftClick);
  EXPECT_EQ(Next(), kLeftDoubleClick);
  Send("q");
  EXPECT_EQ(Next(), 'q');
}

// A click read with nothing else during a pass that found no event: the
// wait does not sleep on it.
TEST_F(KeyReaderPasses, AClickReadAfterTheButtonReadIsTakenWithoutSleeping) {
  mouse.after_read_number = 1;
  mouse.after_read = [this] { Send(std::string(kPressAt10x5) + kReleaseAt10x5); };
  EXPECT_EQ(Next(), kLeftClick);
  EXPECT_EQ(Keys->LastCol(), 10);
  EXPECT_EQ(Keys->LastRow(), 5);
}

// A held button reads as held once a tick: a pass that would find it as the
// last one did waits for the next tick (at 1043.55, 1098.47 and 1153.40 ms),
// and a pass with new input waits for nothing.
TEST_F(KeyReaderPasses, AHeldButtonIsReadOnceATickAndNewInputEndsTheWait) {
  Send(kPressAt10x5);
  EXPECT_EQ(Next(), kLeftClick);
  EXPECT_TRUE(tick_waits.empty());
  for (int pass = 0; pass < 3; ++pass) EXPECT_EQ(Next(), kLeftClick);
  EXPECT_EQ(tick_waits, (std::vector<int>{24, 55, 55}));
  Send(std::string(kReleaseAt10x5) + kPressAt10x5);
  EXPECT_EQ(Next(), kLeftDoubleClick);
  Send("\x1b[<32;11;5M");  // dragged a cell right
  EXPECT_EQ(Next(), kLeftClick);
  EXPECT_EQ(Keys->LastCol(), 11);
  Send(std::string("\x1b[<0;11;5m") + "q");
  EXPECT_EQ(Next(), 'q');
  EXPECT_EQ(tick_waits.size(), 3u);
}

// A press behind a paste larger than the keys read ahead: the keys come
// first, in order, then the click; the release behind it is still read.
TEST_F(KeyReaderPasses, APressBehindALongPasteComesAfterItsKeys) {
  const std::size_t pasted = TtyInput::kMaxWaitingKeys + 6;
  Send(std::string(pasted, 'k') + kPressAt10x5 + kReleaseAt10x5 + "q");
  std::size_t keys = 0;
  while (keys < pasted && Next() == 'k') ++keys;
  EXPECT_EQ(keys, pasted);
  EXPECT_EQ(Next(), kLeftClick);
  EXPECT_EQ(Next(), 'q');
}

// Keys typed after a press still lift the button once it was seen, and a
// signal is taken while the button is held, at the button read.
TEST_F(KeyReaderPasses, AHeldButtonNeverHoldsBackKeysOrSignals) {
  Send(kPressAt10x5);
  EXPECT_EQ(Next(), kLeftClick);
  session.signals.Write("x");
  EXPECT_EQ(Next(), kLeftClick);
  EXPECT_EQ(session.handled, 1);
  Send(std::string(TtyInput::kMaxWaitingKeys + 6, 'k'));
  EXPECT_EQ(Next(), 'k');
  Send(kReleaseAt10x5);
  for (std::size_t key = 1; key < TtyInput::kMaxWaitingKeys + 6; ++key) ASSERT_EQ(Next(), 'k');
  Send("q");
  EXPECT_EQ(Next(), 'q');
}

// Clicks read together with keys, in one read and a byte a read, while the
// form draws after each event (a screen write asks where the pointer is):
// every click comes in its place among the keys, at its own cell.
TEST_F(KeyReaderPasses, ClicksAmongKeysKeepTheirPlaceWhileTheFormDraws) {
  const auto click = [](int col, int row) {
    const std::string at = std::to_string(col) + ";" + std::to_string(row);
    return "\x1b[<0;" + at + "M\x1b[<0;" + at + "m";
  };
  const struct {
    const char* name;
    std::string bytes;
    std::vector<PassEvent> events;
  } cases[] = {
      {"keys then a click", "xx" + click(29, 8) + "7", {{'x'}, {'x'}, {kLeftClick, 29, 8}, {'7'}}},
      {"a key after a click", click(29, 8) + "7", {{kLeftClick, 29, 8}, {'7'}}},
      {"two clicks with a key between",
       click(29, 8) + "7" + click(32, 10) + "9",
       {{kLeftClick, 29, 8}, {'7'}, {kLeftClick, 32, 10}, {'9'}}},
      {"two clicks in one read",
       click(29, 8) + click(32, 10),
       {{kLeftClick, 29, 8}, {kLeftClick, 32, 10}}},
      {"a double click",
       click(29, 8) + click(29, 8),
       {{kLeftClick, 29, 8}, {kLeftDoubleClick, 29, 8}}},
      {"a drag after a key",
       "a\x1b[<0;10;5M\x1b[<32;11;5M\x1b[<32;12;5M\x1b[<0;12;5m",
       {{'a'}, {kLeftClick, 12, 5}}},
  };
  Mouse->Show();
  for (const auto& c : cases) {
    for (const bool bytewise : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (bytewise ? ", a byte a read" : ", in one read"));
      now_ms += 1000;  // no double click with the case before
      const std::string bytes = c.bytes + "q";
      for (const char byte : bytewise ? bytes : std::string()) {
        Send(std::string(1, byte));
        input.Pump();
      }
      if (!bytewise) Send(bytes);
      // Up to the closing q: a lost event must not leave the reader waiting.
      std::vector<PassEvent> events;
      while (events.size() <= c.events.size() && (events.empty() || events.back().code != 'q')) {
        const KeyCode code = Next();
        const bool click_code = code == kLeftClick || code == kLeftDoubleClick;
        events.push_back(
            {code, click_code ? Keys->LastCol() : 0, click_code ? Keys->LastRow() : 0});
        Mouse->InZone(1, 1, 80, 25);
      }
      std::vector<PassEvent> expected = c.events;
      expected.push_back({'q'});
      EXPECT_EQ(events, expected);
    }
  }
}

// The key reader tells a pasted key from a typed one.
TEST_F(KeyReaderPasses, APastedKeyIsMarkedAsPasted) {
  Send("a\x1b[200~b\x1b[201~c");
  std::string marks;
  for (const KeyCode expected : {'a', 'b', 'c'}) {
    EXPECT_EQ(Next(), expected);
    marks += Keys->LastKeyPasted() ? 'p' : 't';
  }
  EXPECT_EQ(marks, "tpt");
}

// The Linux console sends the plain sequence and tells the live shift state.
TEST_F(KeyReaderPasses, LinuxConsoleCursorKeysWithTheLiveShiftState) {
  const struct {
    uint8_t live;
    const char* bytes;
    std::vector<KeyCode> codes;
  } cases[] = {
      {.live = platform::kCtrlBit,
       .bytes = "\x1b[D\x1b[C\x1b[1~\x1b[G",
       .codes = {kCtrlLeft, kCtrlRight, kCtrlHome, kCtrlCentre}},
      {.live = platform::kCtrlBit | platform::kLeftShiftBit, .bytes = "\x1b[A", .codes = {kCtrlUp}},
      {.live = platform::kLeftShiftBit, .bytes = "\x1b[D", .codes = {test::Shift(kLeft)}},
      {.live = platform::kAltBit, .bytes = "\x1b[B", .codes = {test::Alt(kDown)}},
      {.live = platform::kCtrlBit, .bytes = "\x1b[[A", .codes = {kF1}},
  };
  for (const auto& c : cases) {
    live_shift = c.live;
    Send(c.bytes);
    std::vector<KeyCode> codes;
    for (std::size_t i = 0; i < c.codes.size(); ++i) codes.push_back(Next());
    EXPECT_EQ(codes, c.codes) << c.bytes;
  }
}

}  // namespace
}  // namespace zv::terminal
