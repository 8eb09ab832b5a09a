#pragma once
// The terminal's answers to the start-up questions, picked out of what it
// sends: whether it speaks the keyboard protocol (CSI ? flags u), where the
// cursor is (CSI row ; column R, only when that was asked: Ctrl+F3 can look
// the same), and the end of the answers (the device attributes, CSI ? ... c,
// asked last). Whatever else comes
// (keys typed meanwhile) is kept in order for the key decoder.
#include <string>
#include <string_view>

namespace zv::terminal {

// The questions: the keyboard protocol's flags, the cursor position.
inline constexpr std::string_view kKeyboardFlagsRequest = "\x1b[?u";
inline constexpr std::string_view kCursorPositionRequest = "\x1b[6n";
// The protocol's first level (escape codes told apart) while running, and
// back to what was there before.
inline constexpr std::string_view kKeyboardProtocolOn = "\x1b[>1u";
inline constexpr std::string_view kKeyboardProtocolOff = "\x1b[<u";

class StartupAnswers {
 public:
  explicit StartupAnswers(bool cursor_asked = false) : cursor_asked_(cursor_asked) {}

  // Looks at the next bytes; true once the device attributes have come.
  bool Feed(std::string_view bytes);

  bool Done() const { return done_; }
  bool KeyboardProtocol() const { return keyboard_protocol_; }
  // With a sequence not yet complete when the answers stopped: the rest of
  // it is still to come, for the key decoder.
  std::string TypedAhead() const { return typed_ahead_ + sequence_; }
  // The column the cursor is at; 0 when no position came.
  int CursorColumn() const { return cursor_column_; }

 private:
  void Take(char byte);
  void Finish();
  bool Answer(std::string_view body);

  std::string sequence_;  // an escape sequence not yet complete
  std::string typed_ahead_;
  bool done_ = false;
  bool keyboard_protocol_ = false;
  bool cursor_asked_;
  int cursor_column_ = 0;
};

}  // namespace zv::terminal
