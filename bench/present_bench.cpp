// What the presenter sends for the editor's picture: a full paint against
// the plainest encoding (every cell once, one cursor move per row, one SGR
// per colour run, UTF-8 glyphs), and a character typed into a field.
#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

#include "terminal/presenter/colours.h"
#include "terminal/presenter/cp437.h"
#include "terminal/presenter/screen_presenter.h"

namespace {

using zv::terminal::ColourDepth;
using zv::terminal::CursorCodes;
using zv::terminal::CursorShape;
using zv::terminal::CursorView;
using zv::terminal::ScreenPresenter;

constexpr int kDepth = 24;

class Picture {
 public:
  Picture() : cells_(80 * kDepth * 2) {}
  void Put(int x, int y, uint8_t ch, uint8_t attr) {
    cells_[std::size_t((y - 1) * 80 + (x - 1)) * 2] = ch;
    cells_[std::size_t((y - 1) * 80 + (x - 1)) * 2 + 1] = attr;
  }
  void Attr(int x, int y, uint8_t attr) {
    cells_[std::size_t((y - 1) * 80 + (x - 1)) * 2 + 1] = attr;
  }
  void Fill(int x1, int y1, int x2, int y2, uint8_t ch, uint8_t attr) {
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) Put(x, y, ch, attr);
    }
  }
  void Write(int x, int y, std::string_view text, uint8_t attr) {
    for (char ch : text) Put(x++, y, static_cast<uint8_t>(ch), attr);
  }
  void Centre(int y, std::string_view text, uint8_t attr) {
    Write(int(80 - text.size()) / 2 + 1, y, text, attr);
  }
  const std::vector<uint8_t>& Cells() const { return cells_; }

 private:
  std::vector<uint8_t> cells_;
};

// The editor's screen as its first paint leaves it.
Picture EditorPicture() {
  Picture p;
  p.Fill(1, 1, 80, kDepth, 0xB0, 0x1F);
  p.Fill(1, 1, 80, 1, ' ', 0x70);
  p.Fill(1, 2, 80, 3, ' ', 0x1F);
  p.Centre(2, "Zorvane configuration module", 0x1F);
  p.Centre(3, "by Marvolt", 0x1E);
  p.Fill(9, 5, 71, 23, ' ', 0x7F);
  p.Fill(10, 5, 70, 5, 0xCD, 0x7F);
  p.Fill(10, 23, 70, 23, 0xCD, 0x7F);
  p.Fill(9, 6, 9, 22, 0xBA, 0x7F);
  p.Fill(71, 6, 71, 22, 0xBA, 0x7F);
  p.Put(9, 5, 0xC9, 0x7F);
  p.Put(71, 5, 0xBB, 0x7F);
  p.Put(9, 23, 0xC8, 0x7F);
  p.Put(71, 23, 0xBC, 0x7F);
  for (int y = 6; y <= 24; ++y) p.Attr(72, y, 0x07), p.Attr(73, y, 0x07);
  for (int x = 11; x <= 73; ++x) p.Attr(x, 24, 0x07);
  p.Fill(13, 18, 67, 18, ' ', 0x5F);
  p.Fill(10, 22, 70, 22, ' ', 0x1F);
  p.Write(18, 22, "Tab, ALT + Letter, or Mouse to Enter and move", 0x1F);
  p.Write(18, 22, "Tab", 0x1C);
  p.Write(23, 22, "ALT", 0x1C);
  p.Write(29, 22, "Letter", 0x1C);
  p.Write(40, 22, "Mouse", 0x1C);
  return p;
}

std::size_t PlainBytes(const Picture& picture, ColourDepth depth) {
  std::size_t bytes = 0;
  const auto& cells = picture.Cells();
  for (int y = 1; y <= kDepth; ++y) {
    bytes += ("\x1b[" + std::to_string(y) + ";1H").size();
    int last_attr = -1;
    for (int x = 1; x <= 80; ++x) {
      const std::size_t i = std::size_t((y - 1) * 80 + (x - 1)) * 2;
      if (cells[i + 1] != last_attr) {
        last_attr = cells[i + 1];
        bytes +=
            zv::terminal::SgrChange(std::nullopt, zv::terminal::PenFor(cells[i + 1], depth)).size();
      }
      bytes += zv::terminal::Cp437Glyph(cells[i]).size();
    }
  }
  return bytes;
}

void FullPaint(benchmark::State& state, ColourDepth depth) {
  const Picture picture = EditorPicture();
  ScreenPresenter presenter(depth, CursorCodes::kDecscusr, kDepth, 80, kDepth);
  const CursorView cursor{{33, 7}, CursorShape::kUnderline};
  std::size_t bytes = 0;
  for (auto _ : state) {
    presenter.Invalidate();
    bytes = presenter.Present(picture.Cells(), cursor).size();
    benchmark::DoNotOptimize(bytes);
  }
  const std::size_t plain = PlainBytes(picture, depth);
  state.counters["bytes"] = double(bytes);
  state.counters["plain_bytes"] = double(plain);
  state.counters["ratio"] = double(bytes) / double(plain);
}

void OneCellTyped(benchmark::State& state) {
  Picture picture = EditorPicture();
  ScreenPresenter presenter(ColourDepth::kSixteen, CursorCodes::kDecscusr, kDepth, 80, kDepth);
  picture.Write(29, 8, "2\xFA", 0x07);
  presenter.Present(picture.Cells(), {{29, 8}, CursorShape::kUnderline});
  picture.Put(29, 8, '1', 0x07);
  presenter.Present(picture.Cells(), {{30, 8}, CursorShape::kUnderline});
  std::size_t bytes = 0;
  bool second = false;
  for (auto _ : state) {
    // Types into the second position and steps back, as an edit would.
    second = !second;
    picture.Put(30, 8, second ? '2' : 0xFA, 0x07);
    const CursorView cursor{{second ? 31 : 30, 8}, CursorShape::kUnderline};
    if (!second) presenter.Present(picture.Cells(), {{31, 8}, CursorShape::kUnderline});
    bytes = presenter.Present(picture.Cells(), cursor).size();
    benchmark::DoNotOptimize(bytes);
    if (second) state.counters["bytes"] = double(bytes);
  }
}

BENCHMARK_CAPTURE(FullPaint, sixteen_colours, ColourDepth::kSixteen);
BENCHMARK_CAPTURE(FullPaint, eight_colours, ColourDepth::kEight);
BENCHMARK(OneCellTyped);

}  // namespace

BENCHMARK_MAIN();
