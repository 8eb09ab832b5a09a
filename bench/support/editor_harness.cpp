/*
 * Runs the editor against in-memory devices: Run stores the hook and enters EditConfig, whose
 * waits come back through Wait, and the hook answers with Press before the editor goes on.
 */
#include "support/editor_harness.h"

#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

#include "app/config_file.h"
#include "app/edit_config.h"
#include "terminal/decoder/key_decoder.h"

namespace zv::bench {

EditorHarness::EditorHarness() {
  run_time_.emplace(platform::Pc{video_, keyboard_, clock_, mouse_, speaker_, wait_, files_});
  binding_.emplace(files_, "ZORVANE.CFG");
  LoadConfig();
}

terminal::KeyPress EditorHarness::Decode(std::string_view bytes) {
  terminal::KeyDecoder decoder;
  std::vector<terminal::InputEvent> events;
  decoder.Feed(bytes, 0, events);
  // A lone ESC could still begin a longer sequence, so the quiet time is made to pass before the
  // events are counted.
  decoder.Expire(terminal::KeyDecoder::kQuietMs, events);
  if (events.size() != 1 || !std::holds_alternative<terminal::KeyPress>(events[0])) {
    throw std::invalid_argument("not one key: " + std::string(bytes));
  }
  return std::get<terminal::KeyPress>(events[0]);
}

void EditorHarness::Run(std::function<void()> on_wait) {
  on_wait_ = std::move(on_wait);
  EditConfig();
}

void EditorHarness::Press(const terminal::KeyPress& key) {
  // Set first, so the shift state is already in place when the key is typed.
  keyboard_.SetShiftState(key.shift);
  keyboard_.Type(key.character, key.scan);
}

void EditorHarness::Wait::WaitForInput() {
  if (owner_.presenting_) {
    owner_.presented_ = owner_.presenter_.Present(owner_.video_.Cells(), owner_.video_.Cursor());
  }
  owner_.on_wait_();
}

}  // namespace zv::bench
