#pragma once
// The terminal's answers to the start-up questions, picked out of what it
// sends: whether it speaks the keyboard protocol (CSI ? flags u), and the
// end of the answers (the device attributes, CSI ? ... c, asked last). Whatever else comes
// (keys typed meanwhile) is kept in order for the key decoder.
#include <string>
#include <string_view>

namespace zv::terminal {

// The question: the keyboard protocol's flags.
inline constexpr std::string_view kKeyboardFlagsRequest = "\x1b[?u";
// The protocol's first level (escape codes told apart) while running, and
// back to what was there before.
inline constexpr std::string_view kKeyboardProtocolOn = "\x1b[>1u";
inline constexpr std::string_view kKeyboardProtocolOff = "\x1b[<u";

class StartupAnswers {
 public:
  // Looks at the next bytes; true once the device attributes have come.
  bool Feed(std::string_view bytes);

  bool Done() const { return done_; }
  bool KeyboardProtocol() const { return keyboard_protocol_; }
  const std::string& TypedAhead() const { return typed_ahead_; }

 private:
  void Take(char byte);
  void Finish();
  bool Answer(std::string_view body);

  std::string sequence_;  // an escape sequence not yet complete
  std::string typed_ahead_;
  bool done_ = false;
  bool keyboard_protocol_ = false;
};

}  // namespace zv::terminal
