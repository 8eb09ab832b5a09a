/*
 * Answers key questions from the decoded terminal input. KeyWaiting and ReadKey first act on
 * waiting signals and pump the input; ReadKey then waits for a key and keeps its shift and paste
 * marks for the later ShiftState and LastKeyPasted.
 */
#include "terminal/services/terminal_keyboard.h"

#include "terminal/decoder/console_keys.h"

namespace zv::terminal {

std::string ThroughTmux(std::string_view request) {
  std::string wrapped = "\x1bPtmux;";
  for (const char c : request) {
    if (c == '\x1b') wrapped += c;
    wrapped += c;
  }
  return wrapped + "\x1b\\";
}

std::string ThroughScreen(std::string_view request) {
  return "\x1bP" + std::string(request) + "\x1b\\";
}

TerminalKeyboard::TerminalKeyboard(TtyInput& input, platform::InputWait& wait, LiveShift live_shift,
                                   TerminalSession* signals)
    : input_(input), wait_(wait), live_shift_(std::move(live_shift)), signals_(signals) {}

void TerminalKeyboard::TakeIn() {
  if (signals_ != nullptr) signals_->HandleWaitingSignals();
  input_.Pump();
}

bool TerminalKeyboard::KeyWaiting(bool) {
  TakeIn();
  return input_.HasKey();
}

platform::BiosKey TerminalKeyboard::ReadKey(bool) {
  TakeIn();
  while (!input_.HasKey()) wait_.WaitForInput();
  const KeyPress key = decode::WithLiveShift(input_.TakeKey(), Live());
  last_shift_ = key.shift;
  last_pasted_ = key.pasted;
  return {key.character, key.scan};
}

uint8_t TerminalKeyboard::ShiftState() {
  // Live bits only add to those of the last key, which stay until ReadKey takes another.
  return last_shift_ | Live();
}

}  // namespace zv::terminal
