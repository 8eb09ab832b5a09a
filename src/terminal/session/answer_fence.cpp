/*
 * Steps a small state machine through the terminal's bytes and keeps its state between calls, so
 * an answer split across reads still matches.
 */
#include "terminal/session/answer_fence.h"

namespace zv::terminal {
namespace {

constexpr uint8_t kEsc = 0x1B;
constexpr uint8_t kCsi = 0x9B;  // the 8-bit form of ESC [

}  // namespace

bool AttributesAnswer::Seen(std::string_view bytes) {
  for (const char c : bytes) {
    if (seen_) break;
    const auto byte = static_cast<uint8_t>(c);
    // An introducer restarts the match from any state, so a broken-off answer does not hide the
    // next.
    if (byte == kEsc) {
      state_ = State::kEscape;
    } else if (byte == kCsi || (state_ == State::kEscape && byte == '[')) {
      state_ = State::kIntroduced;
    } else if (state_ == State::kIntroduced && byte == '?') {
      state_ = State::kParameters;
    } else if (state_ == State::kParameters && ((byte >= '0' && byte <= '9') || byte == ';')) {
      // still inside the answer
    } else {
      // ESC [ c without the ? ends here too, but leaves seen_ false.
      seen_ = state_ == State::kParameters && byte == 'c';
      state_ = State::kOutside;
    }
  }
  return seen_;
}

}  // namespace zv::terminal
