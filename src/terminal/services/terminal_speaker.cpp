/*
 * Sounds the speaker as the terminal's bell and makes delays by sleeping. On the Linux console the
 * bell is given the pitch asked for; elsewhere the pitch is ignored.
 */
#include "terminal/services/terminal_speaker.h"

#include <cerrno>
#include <ctime>
#include <string>

namespace zv::terminal {
namespace {
constexpr int kBellMilliseconds = 100;
}  // namespace

void SleepMilliseconds(uint16_t milliseconds) {
  timespec left{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
  // A signal cuts the sleep short; it goes on for the time still left.
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

TerminalSpeaker::TerminalSpeaker(TerminalSession& session, Sleeper sleep)
    : session_(session), sleep_(std::move(sleep)) {}

void TerminalSpeaker::Sound(uint16_t hertz) {
  // While a tone counts as sounding, further calls send nothing, so a changed pitch is not heard
  // either.
  if (sounding_) return;
  sounding_ = true;
  if (!session_.Traits().linux_console) {
    session_.Send("\a");
    return;
  }
  // For 440 Hz this sets pitch 440 and length 100 ms, rings, then puts both back to the console's
  // defaults so later bells sound as usual.
  session_.Send("\x1b[10;" + std::to_string(hertz) + "]\x1b[11;" +
                std::to_string(kBellMilliseconds) + "]\a\x1b[10]\x1b[11]");
}

void TerminalSpeaker::Delay(uint16_t milliseconds) {
  // Presented first, so that what was drawn is on the screen during the pause and not only after
  // it.
  session_.Present();
  sleep_(milliseconds);
}

}  // namespace zv::terminal
