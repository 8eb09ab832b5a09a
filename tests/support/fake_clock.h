#pragma once
// The fake PC's virtual time: milliseconds that only tests and waits move,
// with scripted happenings (a key typed, a button pressed) at given times.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "platform/input_wait.h"
#include "platform/speaker.h"
#include "platform/tick_counter.h"

namespace zv::test {

class FakeClock : public platform::TickCounter, public platform::InputWait {
 public:
  uint64_t Milliseconds() const { return ms_; }
  // 55 ms a tick.
  uint32_t Ticks() override { return static_cast<uint32_t>(ms_ / 55); }

  // Runs `happening` once the clock reaches `at_ms`.
  void At(uint64_t at_ms, std::function<void()> happening);
  // Advances the clock, running every happening that falls due.
  void Advance(uint64_t ms);
  void AdvanceTicks(uint32_t ticks) { Advance(uint64_t{ticks} * 55); }
  bool HasPending() const { return !script_.empty(); }

  // Jumps to the next scripted happening; with none left the program would
  // wait for ever, so the test fails loudly instead.
  void WaitForInput() override;
  int Waits() const { return waits_; }

 private:
  uint64_t ms_ = 0;
  int waits_ = 0;
  std::multimap<uint64_t, std::function<void()>> script_;
};

class FakeSpeaker : public platform::Speaker {
 public:
  explicit FakeSpeaker(FakeClock& clock) : clock_(clock) {}
  struct Tone {
    uint64_t start_ms;
    uint16_t hertz;
    uint64_t end_ms;  // when NoSound came
  };
  void Sound(uint16_t hertz) override;
  void NoSound() override;
  void Delay(uint16_t milliseconds) override { clock_.Advance(milliseconds); }
  const std::vector<Tone>& Tones() const { return tones_; }

 private:
  FakeClock& clock_;
  std::vector<Tone> tones_;
  bool sounding_ = false;
};

}  // namespace zv::test
