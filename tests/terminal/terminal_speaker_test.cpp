/*
 * Checks the bytes and the order of calls by which TerminalSpeaker turns Sound, Delay and NoSound
 * into terminal bells. A recording session and a sleep callback write to one log, so output,
 * screen updates and waits can be compared as a single sequence without real time passing.
 */
#include "terminal/services/terminal_speaker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zv::terminal {
namespace {

// Records what the speaker asks of the session, in order.
class RecordingSession : public TerminalSession {
 public:
  explicit RecordingSession(bool linux_console) { traits_.linux_console = linux_console; }
  const TerminalTraits& Traits() const override { return traits_; }
  int InputFd() const override { return -1; }
  int SignalFd() const override { return -1; }
  void HandleSignals() override {}
  void Present() override { log.push_back("present"); }
  void AddMode(std::string_view, std::string_view) override {}
  void Send(std::string_view bytes) override { log.emplace_back(bytes); }
  void Restore() override {}

  // Sent bytes stand here as they are, next to the words "present" and "sleep N".
  std::vector<std::string> log;

 private:
  TerminalTraits traits_;
};

TEST(TerminalSpeaker, BeepIsOneBellThenTheScreenThenTheWait) {
  RecordingSession session(false);
  TerminalSpeaker speaker(
      session, [&](uint16_t ms) { session.log.push_back("sleep " + std::to_string(ms)); });
  speaker.Sound(2000);
  // A second Sound with no NoSound between adds no bell; after NoSound, the next Sound rings
  // again.
  speaker.Sound(2000);
  speaker.Delay(100);
  speaker.NoSound();
  EXPECT_EQ(session.log, (std::vector<std::string>{"\a", "present", "sleep 100"}));
  speaker.Sound(2000);
  EXPECT_EQ(session.log.back(), "\a");
}

TEST(TerminalSpeaker, LinuxConsoleRingsAtThePitchAndGetsItsBellBack) {
  RecordingSession session(true);
  TerminalSpeaker speaker(session, [](uint16_t) {});
  speaker.Sound(2000);
  ASSERT_EQ(session.log.size(), 1u);
  // CSI 10 sets the bell's pitch in hertz and CSI 11 its length in milliseconds. Both come before
  // the bell, and both are sent again without a value after it to bring back the defaults, all in
  // one Send.
  EXPECT_EQ(session.log[0], "\x1b[10;2000]\x1b[11;100]\a\x1b[10]\x1b[11]");
}

}  // namespace
}  // namespace zv::terminal
