// The keyboard, mouse and wait stand-ins over a pipe, on test time.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <string>

#include "pipe_terminal.h"
#include "platform/keyboard_bios.h"
#include "terminal/decoder/key_decoder.h"
#include "terminal/input/tty_input.h"
#include "terminal/presenter/screen_layout.h"
#include "terminal/services/monotonic_ticks.h"
#include "terminal/services/terminal_keyboard.h"
#include "terminal/services/terminal_mouse.h"
#include "terminal/services/terminal_wait.h"

namespace zv::terminal {
namespace {

class TerminalInputTest : public ::testing::Test {
 protected:
  test::PipeSession session;
  uint64_t now_ms = 1000;
  TtyInput input{session.InputFd(), [this] { return now_ms; }, 80, 25};
  TerminalWait wait{session, input};
  TerminalKeyboard keyboard{input, wait};
  TerminalMouse mouse{input, true};
};

TEST_F(TerminalInputTest, KeysAreTakenInOrderWithTheirShiftState) {
  session.input.Write("\x1b[1;3Ha");
  ASSERT_TRUE(keyboard.KeyWaiting(true));
  const platform::BiosKey alt_home = keyboard.ReadKey(true);
  EXPECT_EQ(alt_home.character, 0);
  EXPECT_EQ(alt_home.scan, 0x97);
  EXPECT_EQ(keyboard.ShiftState(), platform::kAltBit);
  EXPECT_EQ(keyboard.ReadKey(true).character, 'a');
  EXPECT_EQ(keyboard.ShiftState(), 0);
  EXPECT_FALSE(keyboard.KeyWaiting(true));
  EXPECT_EQ(keyboard.EnhancedKeyboardByte(), 0x10);
}

// Keys typed ahead keep the program from waiting, so a signal is taken at
// every key question as well.
TEST_F(TerminalInputTest, ASignalIsTakenWhileKeysAreWaiting) {
  TerminalKeyboard watching{input, wait, {}, &session};
  session.input.Write("abc");
  ASSERT_TRUE(watching.KeyWaiting(true));
  EXPECT_EQ(session.handled, 0);
  session.signals.Write("x");
  EXPECT_EQ(watching.ReadKey(true).character, 'a');
  EXPECT_EQ(session.handled, 1);
  EXPECT_TRUE(watching.KeyWaiting(true));
  EXPECT_EQ(session.handled, 1) << "nothing new arrived";
}

// The terminal goes away with part of a sequence read: once the quiet time
// has passed the part is dropped, so the reader has nothing left to wait
// for and does not look again and again.
TEST_F(TerminalInputTest, AHangUpInTheMiddleOfASequenceLeavesNothingToWaitFor) {
  session.input.Write("\x1b[1;");
  input.Pump();
  session.input.CloseWriteEnd();
  input.Pump();
  ASSERT_TRUE(input.HungUp());
  now_ms += KeyDecoder::kQuietMs;
  input.Pump();
  EXPECT_EQ(input.TimeoutMs(), std::nullopt);
  EXPECT_FALSE(keyboard.KeyWaiting(true));
}

// The terminal goes away under nohup: hang-ups are ignored, but with no
// terminal left the program ends as a hang-up ends it.
TEST_F(TerminalInputTest, AHangUpEndsTheProgramEvenWhereHangUpsAreIgnored) {
  session.input.CloseWriteEnd();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGHUP, SIG_IGN);
    for (int i = 0; i < 3; ++i) wait.WaitAtMost(0);
    std::_Exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 128 + SIGHUP);
}

// A paste far larger than the program can take at once waits in the tty:
// the keys read ahead stay bounded and none is lost.
TEST_F(TerminalInputTest, KeysReadAheadAreBoundedAndNoneIsLost) {
  const std::size_t pasted = 16 * TtyInput::kMaxWaitingKeys;
  session.input.Write(std::string(pasted, 'k'));
  std::size_t taken = 0, most_waiting = 0;
  while (keyboard.KeyWaiting(true)) {
    std::size_t waiting = 0;
    while (input.HasKey()) {
      input.TakeKey();
      ++waiting;
    }
    most_waiting = std::max(most_waiting, waiting);
    taken += waiting;
  }
  EXPECT_EQ(taken, pasted);
  EXPECT_LE(most_waiting, TtyInput::kMaxWaitingKeys + 4096);
  EXPECT_LT(most_waiting, pasted);
}

// A bracketed paste, fed whole and a byte at a time: its characters come
// marked as pasted (a UTF-8 letter as its code-page character), its
// control keys (line ends, Tab, Escape, a cursor key) and a click in it
// are dropped, and what is typed after it is typed again.
TEST_F(TerminalInputTest, APasteGivesItsCharactersOnly) {
  const std::string bytes =
      "\x1b[200~1\r\n0\t\x1b\x1b[A\x1b[<0;29;8M\x1b[<0;29;8m0\xc3\xa4\x1b[201~7";
  const std::string expected =
      "100\x84"
      "7";
  for (const bool bytewise : {false, true}) {
    SCOPED_TRACE(bytewise ? "byte by byte" : "whole");
    for (const char byte : bytewise ? bytes : std::string()) {
      session.input.Write(std::string(1, byte));
      keyboard.KeyWaiting(true);
    }
    if (!bytewise) session.input.Write(bytes);
    std::string characters, pasted;
    while (characters.size() < expected.size() && keyboard.KeyWaiting(true)) {
      characters += static_cast<char>(keyboard.ReadKey(true).character);
      pasted += keyboard.LastKeyPasted() ? 'p' : 't';
    }
    EXPECT_EQ(characters, expected);
    EXPECT_EQ(pasted, "ppppt");
    EXPECT_EQ(mouse.Presses(0).count, 0);
  }
}

// A paste's end mark read in two parts, with a pause between them longer
// than a lone Escape waits: the paste still ends there, and nothing of the
// mark is typed.
TEST_F(TerminalInputTest, APasteEndMarkReadInTwoPartsStillEndsIt) {
  for (const char* second_part : {"1~3", "[201~3", "201~3"}) {
    SCOPED_TRACE(second_part);
    const std::string whole = std::string("\x1b[201~3");
    session.input.Write("\x1b[200~12" + whole.substr(0, whole.size() - std::strlen(second_part)));
    std::string characters, pasted;
    const auto take = [&] {
      while (keyboard.KeyWaiting(true)) {
        characters += static_cast<char>(keyboard.ReadKey(true).character);
        pasted += keyboard.LastKeyPasted() ? 'p' : 't';
      }
    };
    take();
    now_ms += 500;
    take();
    session.input.Write(second_part);
    take();
    EXPECT_EQ(characters, "123");
    EXPECT_EQ(pasted, "ppt");
    now_ms += 1000;
  }
}

// A paste whose end mark never comes ends at the first pause in the input,
// so the keys typed after it are typed again and none is dropped.
TEST_F(TerminalInputTest, APasteWithoutItsEndMarkEndsAtAPause) {
  session.input.Write("\x1b[200~1\t");
  ASSERT_TRUE(keyboard.KeyWaiting(true));
  EXPECT_EQ(keyboard.ReadKey(true).character, '1');
  EXPECT_FALSE(keyboard.KeyWaiting(true)) << "the pasted Tab is dropped";
  now_ms += 999;
  session.input.Write("\t");
  EXPECT_FALSE(keyboard.KeyWaiting(true)) << "still within the paste";
  now_ms += 1000;
  session.input.Write("\t");
  ASSERT_TRUE(keyboard.KeyWaiting(true));
  EXPECT_EQ(keyboard.ReadKey(true).character, '\t');
  EXPECT_FALSE(keyboard.LastKeyPasted());
}

// The terminal's answer that it speaks the keyboard protocol comes among
// the keys, before, between or after them, whole or cut by the reads: it is
// taken once it is complete and the keys keep their order; pasted, the same
// bytes are no answer.
TEST_F(TerminalInputTest, TheKeyboardProtocolsAnswerComesAmongTheKeys) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string keys;
    int answers;
  };
  const Case cases[] = {
      {"before a key", "\x1b[?0ua", "a", 1},
      {"between keys", "a\x1b[?1ub", "ab", 1},
      {"after a key", "a\x1b[?1u", "a", 1},
      {"after Escape", "\x1b\x1b[?1u\x1b[27u", "\x1b\x1b", 1},
      {"with the attributes", "\x1b[?1u\x1b[?62;22cz", "z", 1},
      {"pasted", "\x1b[200~\x1b[?1u\x1b[201~q", "q", 0},
  };
  for (const Case& c : cases) {
    for (const bool bytewise : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (bytewise ? ", byte by byte" : ", whole"));
      int answers = 0;
      input.OnKeyboardProtocol([&answers] { ++answers; });
      for (const char byte : bytewise ? c.bytes : std::string()) {
        session.input.Write(std::string(1, byte));
        input.Pump();
      }
      if (!bytewise) session.input.Write(c.bytes);
      now_ms += KeyDecoder::kQuietMs;
      std::string keys;
      while (keys.size() < c.keys.size() && keyboard.KeyWaiting(true)) {
        keys += static_cast<char>(keyboard.ReadKey(true).character);
      }
      EXPECT_EQ(keys, c.keys);
      EXPECT_EQ(answers, c.answers);
    }
  }
}

TEST_F(TerminalInputTest, ALoneEscWaitsForTheQuietTime) {
  session.input.Write("\x1b");
  EXPECT_FALSE(keyboard.KeyWaiting(true));
  now_ms += 10;
  EXPECT_EQ(input.TimeoutMs(), KeyDecoder::kQuietMs - 10);
  now_ms += KeyDecoder::kQuietMs - 11;
  EXPECT_FALSE(keyboard.KeyWaiting(true));
  now_ms += 1;
  ASSERT_TRUE(keyboard.KeyWaiting(true));
  EXPECT_EQ(keyboard.ReadKey(true).character, 0x1B);
  EXPECT_EQ(input.TimeoutMs(), std::nullopt);
}

TEST_F(TerminalInputTest, ASequenceSplitAcrossReadsDecodes) {
  session.input.Write("\x1b[1;");
  EXPECT_FALSE(keyboard.KeyWaiting(true));
  now_ms += 5;
  session.input.Write("5D");
  ASSERT_TRUE(keyboard.KeyWaiting(true));
  EXPECT_EQ(keyboard.ReadKey(true).scan, 0x73);
}

TEST_F(TerminalInputTest, MouseReportsReachTheDriver) {
  EXPECT_TRUE(mouse.VectorInstalled());
  const platform::MouseResetAnswer reset = mouse.Reset();
  EXPECT_NE(reset.present, 0);
  EXPECT_EQ(reset.buttons, 3);
  session.input.Write("\x1b[<2;10;5M\x1b[<2;10;5m");
  const platform::MouseReading down = mouse.Read();
  EXPECT_EQ(down.buttons, 2);
  EXPECT_EQ(down.x, 72);
  EXPECT_EQ(down.y, 32);
  EXPECT_EQ(mouse.Presses(1).count, 1);
  EXPECT_EQ(mouse.Read().buttons, 0);
  EXPECT_EQ(mouse.Releases(1).count, 1);
}

TEST_F(TerminalInputTest, NoMouseReportingIsNoDriver) {
  TerminalMouse none(input, false);
  EXPECT_FALSE(none.VectorInstalled());
  EXPECT_EQ(none.Reset().present, 0);
}

TEST_F(TerminalInputTest, WaitPresentsAndReturnsAtOnceWhenInputIsWaiting) {
  session.input.Write("x");
  input.Pump();
  wait.WaitForInput();  // would block for ever if it polled
  EXPECT_EQ(session.presents, 1);
  // The quiet time of a buffered ESC has run out: no sleep either.
  keyboard.ReadKey(true);
  session.input.Write("\x1b");
  input.Pump();
  now_ms += KeyDecoder::kQuietMs;
  wait.WaitForInput();
  EXPECT_TRUE(keyboard.KeyWaiting(true));
}

TEST_F(TerminalInputTest, WaitActsOnSignals) {
  session.signals.Write("s");
  wait.WaitForInput();
  EXPECT_EQ(session.handled, 1);
}

volatile std::sig_atomic_t hang_ups = 0;
void CountHangUp(int) {
  hang_ups = hang_ups + 1;
}

TEST_F(TerminalInputTest, AVanishedTerminalIsAHangUp) {
  const auto previous = std::signal(SIGHUP, CountHangUp);
  session.input.CloseWriteEnd();
  EXPECT_FALSE(keyboard.KeyWaiting(true));
  EXPECT_TRUE(input.HungUp());
  session.signals.Write("s");  // what the session's handler would do
  wait.WaitForInput();
  std::signal(SIGHUP, previous);
  EXPECT_EQ(hang_ups, 1);
  EXPECT_EQ(session.handled, 1);
}

// A session that shows the picture by the layout of the terminal's size,
// taking a resize when it acts on its signals, as the real one does.
class LayoutSession : public test::PipeSession {
 public:
  void HandleSignals() override {
    PipeSession::HandleSignals();
    layout = ScreenLayout(kPictureRows, columns, rows);
  }
  // The terminal is resized: its signal waits in the pipe.
  void Resize(int new_columns, int new_rows) {
    columns = new_columns;
    rows = new_rows;
    signals.Write("w");
  }

  int columns = 100, rows = 30;
  ScreenLayout layout{kPictureRows, columns, rows};
};

// Mouse reports are mapped through the session's layout, on a 100 x 30
// terminal to start with (the picture 10 columns in and 2 rows down).
class MappedMouseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    input.MapPositions([this](int& column, int& row) {
      const Position at = session.layout.ToPicture({column, row});
      column = at.x;
      row = at.y;
      return session.layout.Fits();
    });
    input.CheckSignals([this] { session.HandleWaitingSignals(); });
  }

  LayoutSession session;
  uint64_t now_ms = 1000;
  TtyInput input{session.InputFd(), [this] { return now_ms; }, 80, 25};
  TerminalWait wait{session, input};
  TerminalKeyboard keyboard{input, wait, {}, &session};
  TerminalMouse mouse{input, true};
};

// Picture cell (16, 9) in the driver's pixels.
constexpr uint16_t kClickX = 15 * 8, kClickY = 8 * 8;

// A click sent after the terminal was made 80 x 25 and read before any look
// at the signals (the tick counter starts a pass with a read): it lands
// where the picture is at that size, not where it was.
TEST_F(MappedMouseTest, AClickSentAfterAResizeIsMappedByTheNewSize) {
  session.Resize(80, 25);
  session.input.Write("\x1b[<0;16;9M\x1b[<0;16;9m");
  input.Pump();
  EXPECT_EQ(session.handled, 1);
  EXPECT_EQ(mouse.Read(), (platform::MouseReading{1, kClickX, kClickY}));
  const platform::ButtonCount press = mouse.Presses(0);
  EXPECT_EQ(press.count, 1);
  EXPECT_EQ(press.x, kClickX);
  EXPECT_EQ(press.y, kClickY);
  EXPECT_EQ(mouse.Read().buttons, 0);
  EXPECT_EQ(mouse.Releases(0).count, 1);
}

// A click read behind a key, on the picture shown centred, reaches the
// driver only once the key is taken, after the terminal has been resized:
// it keeps the position it was sent at.
TEST_F(MappedMouseTest, AClickBehindAKeyKeepsTheSizeItWasSentIn) {
  session.input.Write("a\x1b[<0;26;11M\x1b[<0;26;11m");
  input.Pump();
  session.Resize(80, 25);
  EXPECT_EQ(keyboard.ReadKey(true).character, 'a');
  EXPECT_EQ(session.handled, 1);
  EXPECT_EQ(mouse.Read(), (platform::MouseReading{1, kClickX, kClickY}));
  EXPECT_EQ(mouse.Presses(0).count, 1);
}

// Made too small for the picture, the terminal shows a notice: a press on
// it is no click on what lies beneath; a release still lets go of a button
// held from before.
TEST_F(MappedMouseTest, APressOnTheTooSmallNoticeIsNoClick) {
  session.input.Write("\x1b[<0;26;11M");
  input.Pump();
  EXPECT_EQ(mouse.Read().buttons, 1);
  session.Resize(60, 20);
  session.input.Write("\x1b[<0;26;11m\x1b[<0;16;9M\x1b[<0;16;9m");
  input.Pump();
  EXPECT_EQ(mouse.Read().buttons, 0);
  EXPECT_EQ(mouse.Presses(0).count, 1);
  EXPECT_EQ(mouse.Releases(0).count, 1);
}

TEST(MonotonicTicks, EighteenPointTwoTicksASecond) {
  EXPECT_EQ(MonotonicTicks::TicksIn(0), 0u);
  EXPECT_EQ(MonotonicTicks::TicksIn(54'000), 0u);
  EXPECT_EQ(MonotonicTicks::TicksIn(55'000), 1u);
  EXPECT_EQ(MonotonicTicks::TicksIn(1'000'000), 18u);
  EXPECT_EQ(MonotonicTicks::TicksIn(86'400'000'000), 1'573'042u);  // a day
  EXPECT_EQ(MonotonicTicks::TicksIn(65'536'000'000 * 3), 3u * 1'193'182u);
}

// The first microsecond of a tick, up to a century on.
TEST(MonotonicTicks, EachTickStartsAtItsFirstMicrosecond) {
  EXPECT_EQ(MonotonicTicks::StartOfTick(0), 0u);
  EXPECT_EQ(MonotonicTicks::StartOfTick(1), 54'926u);
  for (const uint64_t tick : {1ull, 19ull, 1'193'181ull, 1'193'182ull, 1'193'183ull,
                              3ull * 1'193'182 + 7, 100ull * 365 * 1'573'042}) {
    const uint64_t start = MonotonicTicks::StartOfTick(tick);
    EXPECT_EQ(MonotonicTicks::TicksIn(start), tick);
    EXPECT_EQ(MonotonicTicks::TicksIn(start - 1), tick - 1);
  }
}

}  // namespace
}  // namespace zv::terminal
