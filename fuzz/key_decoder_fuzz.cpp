// Fuzz target for the key decoder. The first byte picks the dialect (UTF-8
// or Latin-1 characters, ESC TAB as Shift+Tab or not); then the first byte
// of each chunk says how many bytes the read holds and how much time passes
// before it. The decoder must never crash, never keep more than one
// unfinished sequence, and always come back empty once the terminal stays
// quiet.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "terminal/decoder/key_decoder.h"

namespace {

zv::terminal::KeyDialect DialectOf(uint8_t choice) {
  zv::terminal::Charset::CodePoints latin1{};
  for (int byte = 0; byte < 256; ++byte) latin1[std::size_t(byte)] = char32_t(byte);
  return {
      (choice & 1) != 0 ? zv::terminal::Charset::EightBit(latin1) : zv::terminal::Charset::Utf8(),
      (choice & 2) != 0};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  zv::terminal::KeyDecoder decoder(DialectOf(data[0]));
  std::vector<zv::terminal::InputEvent> out;
  uint64_t now_ms = 0;
  std::size_t at = 1;
  while (at < size) {
    const uint8_t control = data[at++];
    const std::size_t length = std::min<std::size_t>(control & 0x1F, size - at);
    now_ms += control >> 5;  // 0..7 ms between reads
    decoder.Feed(std::string_view(reinterpret_cast<const char*>(data + at), length), now_ms, out);
    at += length;
    if (control & 0x80) decoder.Expire(now_ms + 8, out);
    if (out.size() > 4096) out.clear();
  }
  // Quiet for as long as a paste's pause: nothing may stay buffered.
  decoder.Expire(now_ms + zv::terminal::KeyDecoder::kPastePauseMs, out);
  if (decoder.Deadline().has_value()) std::abort();
  return 0;
}
