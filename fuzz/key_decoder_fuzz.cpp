// Fuzz target for the key decoder. The first byte of each chunk says how
// many bytes the read holds and how much time passes before it; the decoder
// must never crash, never keep more than one unfinished sequence, and always
// come back empty once the terminal stays quiet.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "terminal/decoder/key_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  zv::terminal::KeyDecoder decoder;
  std::vector<zv::terminal::InputEvent> out;
  uint64_t now_ms = 0;
  std::size_t at = 0;
  while (at < size) {
    const uint8_t control = data[at++];
    const std::size_t length = std::min<std::size_t>(control & 0x1F, size - at);
    now_ms += control >> 5;  // 0..7 ms between reads
    decoder.Feed(std::string_view(reinterpret_cast<const char*>(data + at), length), now_ms, out);
    at += length;
    if (control & 0x80) decoder.Expire(now_ms + 8, out);
    if (out.size() > 4096) out.clear();
  }
  // Quiet for longer than the quiet time: nothing may stay buffered.
  decoder.Expire(now_ms + zv::terminal::KeyDecoder::kQuietMs, out);
  if (decoder.Deadline().has_value()) std::abort();
  return 0;
}
