#pragma once
// Turns the bytes a terminal sends into what a PC's enhanced keyboard BIOS
// would answer, and into mouse reports. A pure function of bytes and time:
// no I/O and no clock inside, so tests and fuzzers drive it directly.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/decoder/input_events.h"

namespace zv::terminal {

class KeyDecoder {
 public:
  // How long a buffered ESC (or the start of a sequence) waits for more.
  static constexpr uint64_t kQuietMs = 30;

  // Decodes bytes that were read at now_ms and appends what is complete.
  // An unfinished sequence stays buffered however the reads were cut.
  void Feed(std::string_view bytes, uint64_t now_ms, std::vector<InputEvent>& out);
  // Call when a read found nothing: once the quiet time has passed since
  // the last byte, a buffered ESC becomes Escape (or Alt with its letter)
  // and an unfinished sequence is dropped.
  void Expire(uint64_t now_ms, std::vector<InputEvent>& out);
  // When Expire will act, or nullopt when nothing is buffered.
  std::optional<uint64_t> Deadline() const;

 private:
  void Decode(bool quiet, std::vector<InputEvent>& out);
  std::size_t SkipOverlong(std::string_view bytes);

  std::string pending_;
  uint64_t last_byte_ms_ = 0;
  bool skipping_ = false;  // dropping an over-long sequence up to its final byte
};

}  // namespace zv::terminal
