#include "terminal/decoder/key_decoder.h"

#include "platform/keyboard_bios.h"
#include "terminal/decoder/decoder_steps.h"
#include "terminal/decoder/scan_codes.h"

namespace zv::terminal {
namespace {

constexpr uint8_t kEsc = 0x1B;

const KeyPress kEscapeKey{kEsc, scan::kEscape, 0};

bool IsSequenceByte(uint8_t byte) {
  return byte >= 0x20 && byte <= 0x3F;
}
bool IsFinalByte(uint8_t byte) {
  return byte >= 0x40 && byte <= 0x7E;
}

// The front of `bytes` starts a key, a sequence or a character.
decode::Step ParseOne(std::string_view bytes) {
  const auto first = static_cast<uint8_t>(bytes[0]);
  if (first >= 0x80) return decode::ParseUtf8(bytes);
  if (first >= 0x20 && first < 0x7F) {
    return decode::Took(1, KeyPress{first, scan::ScanOfAscii(first), 0});
  }
  if (first != kEsc) return decode::Took(1, decode::ControlPress(first));
  if (bytes.size() == 1) return decode::NeedMore();
  const auto second = static_cast<uint8_t>(bytes[1]);
  decode::Step step;
  if (second == '[') {
    step = decode::ParseCsi(bytes.substr(2));
  } else if (second == 'O') {
    step = decode::ParseSs3(bytes.substr(2));
  } else if (const auto alt = decode::AltPress(second)) {
    return decode::Took(2, *alt);
  } else {
    // ESC before a byte that has no Alt form: Escape, and the byte on its own.
    return decode::Took(1, kEscapeKey);
  }
  if (!step.need_more) step.used += 2;
  return step;
}

// What an unfinished front means once the terminal has gone quiet: the
// Escape key, or Alt with the bracket or the O that a sequence starts with.
std::optional<InputEvent> Unfinished(std::string_view bytes) {
  if (bytes == "\x1b") return kEscapeKey;
  if (bytes.size() == 2 && bytes[0] == kEsc) {
    if (const auto alt = decode::AltPress(static_cast<uint8_t>(bytes[1]))) return *alt;
  }
  return std::nullopt;
}

}  // namespace

void KeyDecoder::Feed(std::string_view bytes, uint64_t now_ms, std::vector<InputEvent>& out) {
  if (bytes.empty()) return;
  last_byte_ms_ = now_ms;
  pending_.append(bytes);
  Decode(false, out);
}

void KeyDecoder::Expire(uint64_t now_ms, std::vector<InputEvent>& out) {
  if (now_ms < last_byte_ms_ + kQuietMs) return;
  skipping_ = false;  // the over-long sequence ended with the quiet
  if (!pending_.empty()) Decode(true, out);
}

std::optional<uint64_t> KeyDecoder::Deadline() const {
  if (pending_.empty()) return std::nullopt;
  return last_byte_ms_ + kQuietMs;
}

std::size_t KeyDecoder::SkipOverlong(std::string_view bytes) {
  std::size_t used = 0;
  while (used < bytes.size() && IsSequenceByte(static_cast<uint8_t>(bytes[used]))) ++used;
  if (used < bytes.size()) {
    skipping_ = false;
    if (IsFinalByte(static_cast<uint8_t>(bytes[used]))) ++used;
  }
  return used;
}

void KeyDecoder::Decode(bool quiet, std::vector<InputEvent>& out) {
  std::string_view rest = pending_;
  while (!rest.empty()) {
    if (skipping_) {
      rest.remove_prefix(SkipOverlong(rest));
      continue;
    }
    const decode::Step step = ParseOne(rest);
    if (step.need_more) {
      if (quiet) {
        if (auto event = Unfinished(rest)) out.push_back(*event);
        rest = {};
      } else if (rest.size() >= decode::kLongestSequence + 2) {  // after ESC [
        // Drop what came so far and the rest of the sequence with it.
        skipping_ = true;
        rest = {};
      }
      break;
    }
    if (step.event) out.push_back(*step.event);
    rest.remove_prefix(step.used);
  }
  pending_.erase(0, pending_.size() - rest.size());
}

}  // namespace zv::terminal
