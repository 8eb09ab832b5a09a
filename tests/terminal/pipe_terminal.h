#pragma once
// A terminal for tests: what it "sends" is written into a pipe that the
// input side reads, time is a number the test sets, and the session counts
// what was asked of it.
#include <unistd.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "terminal/session/terminal_session.h"

namespace zv::test {

using terminal::TerminalSession;
using terminal::TerminalTraits;

class Pipe {
 public:
  Pipe() {
    if (pipe(fds_) != 0) fds_[0] = fds_[1] = -1;
  }
  ~Pipe() {
    CloseWriteEnd();
    close(fds_[0]);
  }
  int ReadEnd() const { return fds_[0]; }
  void Write(std::string_view bytes) {
    if (write(fds_[1], bytes.data(), bytes.size()) < 0) fds_[1] = -1;
  }
  void CloseWriteEnd() {
    if (fds_[1] >= 0) close(fds_[1]);
    fds_[1] = -1;
  }

 private:
  int fds_[2];
};

class PipeSession : public TerminalSession {
 public:
  const TerminalTraits& Traits() const override { return traits; }
  int InputFd() const override { return input.ReadEnd(); }
  int SignalFd() const override { return signals.ReadEnd(); }
  void HandleSignals() override {
    ++handled;
    char sink[16];
    while (read(signals.ReadEnd(), sink, sizeof sink) == sizeof sink) {
    }
  }
  void Present() override { ++presents; }
  void AddMode(std::string_view enable, std::string_view disable) override {
    modes += std::string(enable) + "|" + std::string(disable);
  }
  void Send(std::string_view) override {}
  void Restore() override {}

  TerminalTraits traits;
  Pipe input;
  Pipe signals;
  int handled = 0;
  int presents = 0;
  std::string modes;
};

}  // namespace zv::test
