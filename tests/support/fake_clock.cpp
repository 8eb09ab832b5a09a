/*
 * Scripted happenings sit in a map ordered by time, and moving the clock takes out and runs each
 * one that is due, while the speaker stamps its tones from that same clock.
 */
#include "support/fake_clock.h"

#include <stdexcept>

namespace zv::test {

void FakeClock::At(uint64_t at_ms, std::function<void()> happening) {
  if (at_ms <= ms_) {
    happening();
    return;
  }
  script_.emplace(at_ms, std::move(happening));
}

void FakeClock::Advance(uint64_t ms) {
  const uint64_t target = ms_ + ms;
  while (!script_.empty() && script_.begin()->first <= target) {
    // Taken out of the script, and the clock set, before it runs, so a happening reads its own due
    // time and may script another.
    auto next = script_.extract(script_.begin());
    ms_ = next.key();
    next.mapped()();
  }
  ms_ = target;
}

void FakeClock::WaitForInput() {
  ++waits_;
  if (script_.empty())
    throw std::logic_error("the program waits for input the script does not give");
  Advance(script_.begin()->first - ms_);
}

void FakeSpeaker::Sound(uint16_t hertz) {
  if (sounding_) tones_.back().end_ms = clock_.Milliseconds();
  tones_.push_back({clock_.Milliseconds(), hertz, clock_.Milliseconds()});
  sounding_ = true;
}

void FakeSpeaker::NoSound() {
  if (sounding_) tones_.back().end_ms = clock_.Milliseconds();
  sounding_ = false;
}

}  // namespace zv::test
