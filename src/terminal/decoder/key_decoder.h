#pragma once
// Turns the bytes a terminal sends into what a PC's enhanced keyboard BIOS
// would answer, and into mouse reports. A pure function of bytes and time:
// no I/O and no clock inside, so tests and fuzzers drive it directly.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "terminal/charset/charset.h"
#include "terminal/decoder/decode_step.h"
#include "terminal/decoder/input_events.h"

namespace zv::terminal {

// What differs between terminals in what they send.
struct KeyDialect {
  Charset charset = Charset::Utf8();  // of the typed characters
  // ESC TAB is the terminal's Shift+Tab (the Linux console's), not Alt+Tab.
  bool escape_tab_is_shift_tab = false;
  // Alt sets the eighth bit of the key's character (ZORVCFG_META=8bit).
  bool meta_bit = false;
};

class KeyDecoder {
 public:
  // How long a buffered ESC (or the start of a sequence) waits for more.
  static constexpr uint64_t kQuietMs = 30;
  // A terminal sends a paste in one stream, so inside one a cut sequence
  // (its end mark read in two parts) waits this long; a pause this long
  // ends the paste, as its end mark would: the mark was lost, or line
  // noise looked like a start mark.
  static constexpr uint64_t kPastePauseMs = 1000;

  explicit KeyDecoder(KeyDialect dialect = {}) : dialect_(std::move(dialect)) {}

  // Decodes bytes that were read at now_ms and appends what is complete.
  // An unfinished sequence stays buffered however the reads were cut.
  void Feed(std::string_view bytes, uint64_t now_ms, std::vector<InputEvent>& out);
  // Call when a read found nothing: once the quiet time has passed since
  // the last byte, a buffered ESC becomes Escape (or Alt with its letter)
  // and an unfinished sequence is dropped; inside a paste, that time is
  // kPastePauseMs and the paste ends with it.
  void Expire(uint64_t now_ms, std::vector<InputEvent>& out);
  // When Expire will act, or nullopt when nothing is buffered.
  std::optional<uint64_t> Deadline() const;

 private:
  decode::Step ParseOne(std::string_view bytes) const;
  decode::Step ParseEscape(std::string_view bytes) const;
  void Decode(bool quiet, std::vector<InputEvent>& out);
  uint64_t QuietMs() const { return pasting_ ? kPastePauseMs : kQuietMs; }
  std::size_t SkipOverlong(std::string_view bytes);

  KeyDialect dialect_;
  std::string pending_;
  uint64_t last_byte_ms_ = 0;
  bool skipping_ = false;  // dropping an over-long sequence up to its final byte
  bool pasting_ = false;   // between the marks of a bracketed paste
};

}  // namespace zv::terminal
