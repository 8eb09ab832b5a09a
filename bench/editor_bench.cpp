// The editor's hot paths on an in-memory PC: painting the whole screen into
// the cell buffer, and one key from the keyboard through the form's step to
// the bytes the presenter sends for it.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "support/editor_harness.h"

namespace {

using zv::bench::EditorHarness;
using zv::terminal::KeyPress;

const KeyPress kTab = EditorHarness::Decode("\t");
const KeyPress kShiftTab = EditorHarness::Decode("\x1b[Z");
const KeyPress kDigit = EditorHarness::Decode("3");
const KeyPress kBackspace = EditorHarness::Decode("\x7f");
const KeyPress kEscape = EditorHarness::Decode("\x1b");

// From the editor's start to its first wait for input (the backdrop, the
// panel, twelve items and their labels drawn), and the Escape that ends it.
void PaintEditor(benchmark::State& state) {
  EditorHarness editor;
  editor.SetPresenting(false);
  for (auto _ : state) {
    editor.Run([&] { editor.Press(kEscape); });
  }
}

// Tab into the games-per-day field, then `first` and `second` by turns, one
// key an iteration, each presented; the bytes of the last frame of each.
struct NamedKey {
  KeyPress key;
  const char* bytes_counter;
};

void AlternateKeys(benchmark::State& state, const NamedKey& first, const NamedKey& second) {
  EditorHarness editor;
  bool entered = false;
  bool started = false;
  std::size_t keys = 0;
  std::size_t bytes[2] = {0, 0};
  editor.Run([&] {
    if (!entered) {
      entered = true;
      editor.Press(kTab);
      return;
    }
    if (started) bytes[keys % 2] = editor.Presented().size();
    started = true;
    if (!state.KeepRunning()) {
      editor.Press(kEscape);
      return;
    }
    editor.Press((++keys % 2 == 1 ? first : second).key);
  });
  state.counters[first.bytes_counter] = double(bytes[1]);
  state.counters[second.bytes_counter] = double(bytes[0]);
}

// A digit typed into an empty "##" field, then Backspace.
void TypedKey(benchmark::State& state) {
  AlternateKeys(state, {kDigit, "digit_bytes"}, {kBackspace, "backspace_bytes"});
}

// Tab from one "##" field to the next, then Shift+Tab back.
void FocusMove(benchmark::State& state) {
  AlternateKeys(state, {kTab, "tab_bytes"}, {kShiftTab, "shift_tab_bytes"});
}

BENCHMARK(PaintEditor);
BENCHMARK(TypedKey);
BENCHMARK(FocusMove);

}  // namespace

BENCHMARK_MAIN();
