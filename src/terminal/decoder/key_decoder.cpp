#include "terminal/decoder/key_decoder.h"

#include "platform/keyboard_bios.h"
#include "terminal/decoder/csi_sequences.h"
#include "terminal/decoder/eight_bit_input.h"
#include "terminal/decoder/meta_bit_input.h"
#include "terminal/decoder/plain_keys.h"
#include "terminal/decoder/scan_codes.h"
#include "terminal/decoder/utf8_input.h"

namespace zv::terminal {
namespace {

constexpr uint8_t kEsc = 0x1B;
// The 8-bit forms of ESC [ and ESC O.
constexpr uint8_t kCsi = 0x9B;
constexpr uint8_t kSs3 = 0x8F;

const KeyPress kEscapeKey{kEsc, scan::kEscape, 0};
const KeyPress kShiftTab{0, scan::kTab, platform::kLeftShiftBit};

bool IsSequenceByte(uint8_t byte) {
  return byte >= 0x20 && byte <= 0x3F;
}
bool IsFinalByte(uint8_t byte) {
  return byte >= 0x40 && byte <= 0x7E;
}

// A step of what follows an introducer of `length` bytes.
decode::Step After(std::size_t length, decode::Step step) {
  if (!step.need_more) step.used += length;
  return step;
}

// What an unfinished front means once the terminal has gone quiet: the
// Escape key, Alt with the bracket or the O that a sequence starts with,
// or nothing (a cut sequence or character is dropped).
decode::Step Unfinished(std::string_view bytes) {
  if (bytes[0] != kEsc) return decode::Took(bytes.size());
  if (bytes.size() == 1) return decode::Took(1, kEscapeKey);
  const auto second = static_cast<uint8_t>(bytes[1]);
  // ESC ESC: Escape, and the second ESC is read afresh.
  if (second == kEsc) return decode::Took(1, kEscapeKey);
  if (bytes.size() == 2) {
    if (const auto alt = decode::AltPress(second)) return decode::Took(2, *alt);
  }
  return decode::Took(bytes.size());
}

// ESC before a whole CSI sequence (from the third byte on): Alt with the
// key; before an answer, a mouse report or a paste mark it was Escape, and
// the sequence is read afresh.
decode::Step AltWithCsi(decode::Step step) {
  if (!step.need_more && step.event && !std::holds_alternative<KeyPress>(*step.event)) {
    return decode::Took(1, kEscapeKey);
  }
  return After(3, std::move(step));
}

}  // namespace

// The front of `bytes` starts a key, a sequence or a character.
decode::Step KeyDecoder::ParseOne(std::string_view bytes) const {
  const auto first = static_cast<uint8_t>(bytes[0]);
  // A lone 9Bh or 8Fh is no part of a UTF-8 character, nor a character of
  // an 8-bit set: the terminal sent the 8-bit introducer.
  if (first == kCsi) return After(1, decode::ParseCsi(bytes.substr(1)));
  if (first == kSs3) return After(1, decode::ParseSs3(bytes.substr(1)));
  if (first >= 0x80) {
    if (dialect_.meta_bit) {
      if (auto alt = decode::ParseMetaBit(bytes, dialect_.charset.IsUtf8())) return *alt;
    }
    if (dialect_.charset.IsUtf8()) return decode::ParseUtf8(bytes);
    return decode::Took(1, decode::EightBitPress(first, dialect_.charset));
  }
  if (first >= 0x20 && first < 0x7F) {
    return decode::Took(1, KeyPress{first, scan::ScanOfAscii(first), 0});
  }
  if (first != kEsc) return decode::Took(1, decode::ControlPress(first));
  return ParseEscape(bytes);
}

// ESC is the first byte.
decode::Step KeyDecoder::ParseEscape(std::string_view bytes) const {
  if (bytes.size() == 1) return decode::NeedMore();
  const auto second = static_cast<uint8_t>(bytes[1]);
  if (second == '[') return After(2, decode::ParseCsi(bytes.substr(2)));
  if (second == 'O') return After(2, decode::ParseSs3(bytes.substr(2)));
  if (second == kEsc) {
    // rxvt sends Alt with a cursor or function key as ESC before the
    // key's whole sequence.
    if (bytes.size() == 2) return decode::NeedMore();
    if (bytes[2] == '[') return AltWithCsi(decode::ParseCsi(bytes.substr(3), decode::kAltMod));
    if (bytes[2] == 'O') return After(3, decode::ParseSs3(bytes.substr(3), decode::kAltMod));
    return decode::Took(1, kEscapeKey);
  }
  if (second == '\t' && dialect_.escape_tab_is_shift_tab) return decode::Took(2, kShiftTab);
  if (const auto alt = decode::AltPress(second)) return decode::Took(2, *alt);
  // ESC before a byte that has no Alt form: Escape, and the byte on its own.
  return decode::Took(1, kEscapeKey);
}

void KeyDecoder::Feed(std::string_view bytes, uint64_t now_ms, std::vector<InputEvent>& out) {
  if (bytes.empty()) return;
  // A paste that paused ends before what came after the pause.
  if (pasting_) Expire(now_ms, out);
  last_byte_ms_ = now_ms;
  pending_.append(bytes);
  Decode(false, out);
}

void KeyDecoder::Expire(uint64_t now_ms, std::vector<InputEvent>& out) {
  if (now_ms < last_byte_ms_ + QuietMs()) return;
  skipping_ = false;  // the over-long sequence ended with the quiet
  if (!pending_.empty()) Decode(true, out);
  if (!pasting_) return;
  pasting_ = false;
  out.push_back(PasteMark{false});
}

std::optional<uint64_t> KeyDecoder::Deadline() const {
  if (pending_.empty()) return std::nullopt;
  return last_byte_ms_ + QuietMs();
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
    decode::Step step = ParseOne(rest);
    if (step.need_more && !quiet) {
      if (rest.size() >= decode::kLongestSequence + 2) {  // after ESC [
        // Drop what came so far and the rest of the sequence with it.
        skipping_ = true;
        rest = {};
      }
      break;
    }
    if (step.need_more) step = Unfinished(rest);
    if (step.event) {
      if (const auto* mark = std::get_if<PasteMark>(&*step.event)) pasting_ = mark->start;
      out.push_back(*step.event);
    }
    rest.remove_prefix(step.used);
  }
  pending_.erase(0, pending_.size() - rest.size());
}

}  // namespace zv::terminal
