#pragma once
// What the key decoder makes of the terminal's bytes: keys as the keyboard
// BIOS reports them, the terminal's mouse reports, the marks around a
// bracketed paste, and the terminal's answer that it speaks the keyboard
// protocol.
#include <cstdint>
#include <variant>

namespace zv::terminal {

// One key as the BIOS reports it, with the shift-state bits (0040:0017h)
// that were held for it.
struct KeyPress {
  uint8_t character = 0;
  uint8_t scan = 0;
  uint8_t shift = 0;
  bool pasted = false;  // came in a bracketed paste
  bool operator==(const KeyPress&) const = default;
};

struct MouseReport {
  enum class Kind : uint8_t { kPress, kRelease, kMotion };
  static constexpr int kNoButton = -1;  // a release that names none, a bare motion
  Kind kind = Kind::kMotion;
  int button = kNoButton;  // the driver's numbering: 0 left, 1 right, 2 middle
  int column = 1;          // the terminal cell, from 1
  int row = 1;
  bool operator==(const MouseReport&) const = default;
};

// CSI 200 ~ and CSI 201 ~ around what the user pasted (xterm's mode 2004).
struct PasteMark {
  bool start = false;
  bool operator==(const PasteMark&) const = default;
};

// CSI ? flags u: the answer to the question for the keyboard protocol's
// flags, which only a terminal that speaks it gives.
struct KeyboardProtocolReply {
  bool operator==(const KeyboardProtocolReply&) const = default;
};

using InputEvent = std::variant<KeyPress, MouseReport, PasteMark, KeyboardProtocolReply>;

}  // namespace zv::terminal
