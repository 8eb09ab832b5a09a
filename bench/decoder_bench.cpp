// A key's bytes to its BIOS answer: the decoder's cost per key, which must
// stay far below a microsecond.
#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

#include "terminal/decoder/key_decoder.h"

namespace {

void DecodeKey(benchmark::State& state, std::string_view bytes) {
  zv::terminal::KeyDecoder decoder;
  std::vector<zv::terminal::InputEvent> out;
  out.reserve(8);
  uint64_t now_ms = 0;
  for (auto _ : state) {
    decoder.Feed(bytes, ++now_ms, out);
    benchmark::DoNotOptimize(out.data());
    out.clear();
  }
}

BENCHMARK_CAPTURE(DecodeKey, Letter, std::string_view("a"));
BENCHMARK_CAPTURE(DecodeKey, AltP, std::string_view("\x1bp"));
BENCHMARK_CAPTURE(DecodeKey, F10, std::string_view("\x1b[21~"));
BENCHMARK_CAPTURE(DecodeKey, CtrlLeft, std::string_view("\x1b[1;5D"));
BENCHMARK_CAPTURE(DecodeKey, TypedEAcute, std::string_view("\xc3\xa9"));
BENCHMARK_CAPTURE(DecodeKey, SgrClick, std::string_view("\x1b[<0;10;5M\x1b[<0;10;5m"));

}  // namespace

BENCHMARK_MAIN();
