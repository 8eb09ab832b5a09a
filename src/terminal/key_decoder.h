#pragma once
// Turns the bytes a terminal sends into what a PC's enhanced keyboard BIOS
// would answer, and into mouse reports. A pure function of bytes and time:
// no I/O and no clock inside, so tests and fuzzers drive it directly.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zv::terminal {

// One key as the BIOS reports it, with the shift-state bits (0040:0017h)
// that were held for it.
struct KeyPress {
  uint8_t character = 0;
  uint8_t scan = 0;
  uint8_t shift = 0;
  bool operator==(const KeyPress&) const = default;
};

struct MouseReport {
  enum class Kind : uint8_t { kPress, kRelease, kMotion };
  static constexpr int kNoButton = -1;  // a release that names none, a bare motion
  Kind kind = Kind::kMotion;
  int button = kNoButton;  // the driver's numbering: 0 left, 1 right, 2 middle
  int column = 1;          // the terminal cell, from 1
  int row = 1;
  bool operator==(const MouseReport&) const = default;
};

using InputEvent = std::variant<KeyPress, MouseReport>;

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
