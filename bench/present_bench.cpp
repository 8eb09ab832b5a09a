// The diffing writer on the editor's own picture: a full paint against the
// plainest encoding (every cell once, one cursor move per row, one SGR per
// colour run, UTF-8 glyphs), and one cell typed at the cursor.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "support/editor_harness.h"
#include "support/screen_cost.h"

namespace {

using zv::bench::EditorHarness;
using zv::terminal::ColourDepth;
using zv::terminal::CursorCodes;
using zv::terminal::CursorView;
using zv::terminal::ScreenPresenter;

constexpr int kColumns = EditorHarness::kColumns;
constexpr int kRows = EditorHarness::kRows;

// The cells and cursor of the editor's first frame.
struct Frame {
  std::vector<uint8_t> cells;
  CursorView cursor;
};

Frame FirstFrame() {
  EditorHarness editor;
  Frame frame;
  editor.SetPresenting(false);
  editor.Run([&] {
    frame.cells.assign(editor.Cells().begin(), editor.Cells().end());
    frame.cursor = editor.Cursor();
    editor.Press(EditorHarness::Decode("\x1b"));
  });
  return frame;
}

void FullPaint(benchmark::State& state, ColourDepth depth) {
  const Frame frame = FirstFrame();
  ScreenPresenter presenter(depth, CursorCodes::kDecscusr, kRows, kColumns, kRows);
  std::string bytes;
  for (auto _ : state) {
    presenter.Invalidate();
    bytes = presenter.Present(frame.cells, frame.cursor);
    benchmark::DoNotOptimize(bytes.data());
  }
  zv::bench::VtModel screen(kColumns, kRows);
  screen.Feed(bytes);
  const std::size_t plain = zv::bench::PlainPaintBytes(screen);
  state.counters["bytes"] = double(bytes.size());
  state.counters["plain_bytes"] = double(plain);
  state.counters["ratio"] = double(bytes.size()) / double(plain);
}

// A character typed at the cursor in the path field, which then moves on,
// and the same undone: one changed cell a frame.
void OneCellTyped(benchmark::State& state) {
  Frame frame = FirstFrame();
  ScreenPresenter presenter(ColourDepth::kSixteen, CursorCodes::kDecscusr, kRows, kColumns, kRows);
  presenter.Present(frame.cells, frame.cursor);
  const CursorView start = frame.cursor;
  const std::size_t at = std::size_t((start.at.y - 1) * kColumns + (start.at.x - 1)) * 2;
  const uint8_t shown = frame.cells[at];
  bool typed = false;
  std::size_t typed_bytes = 0, undone_bytes = 0;
  for (auto _ : state) {
    typed = !typed;
    frame.cells[at] = typed ? uint8_t('D') : shown;
    CursorView cursor = start;
    if (typed) ++cursor.at.x;
    const std::string bytes = presenter.Present(frame.cells, cursor);
    benchmark::DoNotOptimize(bytes.data());
    (typed ? typed_bytes : undone_bytes) = bytes.size();
  }
  state.counters["typed_bytes"] = double(typed_bytes);
  state.counters["undone_bytes"] = double(undone_bytes);
}

BENCHMARK_CAPTURE(FullPaint, sixteen_colours, ColourDepth::kSixteen);
BENCHMARK_CAPTURE(FullPaint, eight_colours, ColourDepth::kEight);
BENCHMARK_CAPTURE(FullPaint, vga_as_256, ColourDepth::k256);
BENCHMARK_CAPTURE(FullPaint, vga_direct, ColourDepth::kDirect);
BENCHMARK(OneCellTyped);

}  // namespace

BENCHMARK_MAIN();
