/*
 * Sorts the terminal's bytes into answers and typed-ahead input, one byte at a time. Feed passes
 * bytes to Take, which collects a sequence until its final byte; Finish then lets Answer record it
 * or keeps it as typed. The partial sequence survives between calls, so reads may cut an answer
 * anywhere.
 */
#include "terminal/session/startup_answers.h"

#include <algorithm>

namespace zv::terminal {
namespace {

constexpr char kEsc = '\x1b';
constexpr char kCsi = '\x9b';  // the 8-bit form of ESC [
// Longer than any answer; a longer sequence is no answer.
constexpr std::size_t kLongestAnswer = 48;

bool IsDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsParameters(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return (c >= '0' && c <= '9') || c == ';'; });
}

}  // namespace

bool StartupAnswers::Feed(std::string_view bytes) {
  for (const char byte : bytes) {
    if (done_) {
      // Bytes behind the last answer in the same read are input already.
      typed_ahead_ += byte;
    } else {
      Take(byte);
    }
  }
  return done_;
}

void StartupAnswers::Take(char byte) {
  if (sequence_.empty()) {
    if (byte == kEsc || byte == kCsi) {
      sequence_ = byte;
    } else {
      typed_ahead_ += byte;
    }
    return;
  }
  if (sequence_ == std::string(1, kEsc) && byte != '[') {
    // ESC and a key: Alt with it, or Escape; the decoder tells.
    typed_ahead_ += sequence_;
    sequence_.clear();
    // Taken afresh with sequence_ empty, so in ESC ESC [ the second ESC can still open an answer.
    Take(byte);
    return;
  }
  sequence_ += byte;
  const auto value = static_cast<unsigned char>(byte);
  // The [ after ESC lies in the final-byte range below; without this return the sequence would
  // finish with an empty body, and Answer needs at least one byte.
  const bool opening = sequence_.size() == 2 && sequence_[0] == kEsc;
  if (opening) return;
  if (value >= 0x40 && value <= 0x7E) {
    Finish();
  } else if (value < 0x20 || value > 0x3F || sequence_.size() > kLongestAnswer) {
    // A control byte, one above 0x7E or too great a length rules out an answer, so all of it goes
    // back as input, in order.
    typed_ahead_ += sequence_;
    sequence_.clear();
  }
}

void StartupAnswers::Finish() {
  const std::size_t introducer = sequence_[0] == kEsc ? 2 : 1;
  if (!Answer(std::string_view(sequence_).substr(introducer))) typed_ahead_ += sequence_;
  sequence_.clear();
}

// `body` follows the introducer, final byte included.
bool StartupAnswers::Answer(std::string_view body) {
  const char final_byte = body.back();
  const std::string_view parameters = body.substr(0, body.size() - 1);
  if (final_byte == 'u' && parameters.size() > 1 && parameters[0] == '?' &&
      IsDigits(parameters.substr(1))) {
    keyboard_protocol_ = true;
    return true;
  }
  if (final_byte == 'c' && !parameters.empty() && parameters[0] == '?' &&
      IsParameters(parameters.substr(1))) {
    done_ = true;
    return true;
  }
  const std::size_t semicolon = parameters.find(';');
  if (cursor_asked_ && final_byte == 'R' && semicolon != std::string_view::npos &&
      IsDigits(parameters.substr(0, semicolon)) && IsDigits(parameters.substr(semicolon + 1))) {
    // Cut to four digits so that std::stoi cannot overflow: 12345 reads as 1234.
    cursor_column_ = std::stoi(std::string(parameters.substr(semicolon + 1, 4)));
    return true;
  }
  return false;
}

}  // namespace zv::terminal
