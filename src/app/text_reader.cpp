/*
 * Pulls a file through a 128-byte buffer and hands it out by byte, text, line or number. The reads
 * look at a byte with Peek and consume it with Advance, so a byte that stops a text read stays for
 * the next one. The first error latches in error_ and turns later reads into no-ops until
 * TakeError clears it. The digest grows block by block as the buffer fills, so it may run ahead of
 * what was consumed.
 */
#include "app/text_reader.h"

#include <cctype>
#include <limits>

#include "app/disk_identity.h"
#include "platform/run_errors.h"

namespace zv {

namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';
constexpr std::size_t kMaxNumberLength = 32;

// The digit's value in the base, or -1.
int DigitValue(char c, int base) {
  const auto u = static_cast<unsigned char>(c);
  const int value = std::isdigit(u) ? u - '0' : std::isxdigit(u) ? std::tolower(u) - 'a' + 10 : -1;
  return value < base ? value : -1;
}

enum class Conversion { kNumber, kNotANumber, kTooWide };

// The whole token as a number within 32 bits signed.
Conversion ConvertNumber(const std::string& token, int32_t& value) {
  std::size_t i = 0;
  const bool negative = i < token.size() && token[i] == '-';
  if (i < token.size() && (token[i] == '-' || token[i] == '+')) ++i;
  int base = 10;
  if (i < token.size() && token[i] == '$') {
    base = 16;
    ++i;
  }
  if (i == token.size()) return Conversion::kNotANumber;
  // The negative side reaches one further: -2147483648 converts, 2147483648 is too wide. Hex
  // follows the same limit, so $80000000 is too wide as well.
  const long long limit = negative ? -static_cast<long long>(std::numeric_limits<int32_t>::min())
                                   : std::numeric_limits<int32_t>::max();
  long long magnitude = 0;
  bool too_wide = false;
  for (; i < token.size(); ++i) {
    const int digit = DigitValue(token[i], base);
    if (digit < 0) return Conversion::kNotANumber;
    // Past the limit the digits are still checked, the value no longer grows.
    if (!too_wide) magnitude = magnitude * base + digit;
    too_wide = too_wide || magnitude > limit;
  }
  if (too_wide) return Conversion::kTooWide;
  value = static_cast<int32_t>(negative ? -magnitude : magnitude);
  return Conversion::kNumber;
}

}  // namespace

TextReader::TextReader(platform::FileServices& files, const std::string& name)
    : files_(files), digest_(kDigestStart) {
  RecordFileResult(files_.Open(name, platform::OpenMode::kReadNamed, handle_));
  // Set only when the open worked, so a handle that was never opened is not closed; a failed
  // Identify still leaves it set.
  open_ = !Failed();
  if (open_) RecordFileResult(files_.Identify(handle_, identity_));
}

TextReader::~TextReader() {
  // Only left open when a read stopped the program; that error is the one
  // reported.
  if (open_) static_cast<void>(files_.Close(handle_));
}

void TextReader::Record(int error) {
  if (error_ == 0) error_ = error;
}

void TextReader::RecordFileResult(int error) {
  // Fetched before Record, after which Failed() would hide that this is the first error.
  if (error != 0 && !Failed()) file_failure_ = files_.LastFailure();
  Record(error);
}

int TextReader::TakeError() {
  const int error = error_;
  error_ = 0;
  return error;
}

// A failed or empty read sets at_end_, so the file is not read again even after TakeError. Bytes
// come back as 0 to 255, distinct from kEnd's -1.
int TextReader::Peek() {
  if (position_ == filled_ && !at_end_ && !Failed()) {
    std::size_t got = 0;
    RecordFileResult(files_.Read(handle_, buffer_.data(), buffer_.size(), got));
    position_ = 0;
    filled_ = Failed() ? 0 : got;
    at_end_ = filled_ == 0;
    digest_ = Digested(digest_, buffer_.data(), filled_);
  }
  return position_ < filled_ ? buffer_[position_] : kEnd;
}

// Needs a Peek that did not answer kEnd, as the index is not checked. A lone CR shows only at the
// byte after it.
void TextReader::Advance() {
  const char c = static_cast<char>(buffer_[position_++]);
  if (c == kCr) ++line_;
  if (c == kLf && previous_ != kCr) seen_.lone_lf = true;
  if (previous_ == kCr && c != kLf) seen_.lone_cr = true;
  previous_ = c;
}

std::string TextReader::ReadText(std::size_t max_length) {
  std::string text;
  while (!Failed() && text.size() < max_length) {
    const int c = Peek();
    if (c == kCtrlZ) seen_.ctrl_z_stop = true;
    if (c == kEnd || c == kCr || c == kCtrlZ) break;
    text += static_cast<char>(c);
    Advance();
  }
  return text;
}

std::string TextReader::SkipLine() {
  std::string skipped;
  while (!Failed()) {
    const int c = Peek();
    if (c == kCtrlZ) seen_.ctrl_z_stop = true;
    if (c == kEnd || c == kCtrlZ) break;
    Advance();
    if (c == kCr) {
      if (Peek() == kLf) Advance();
      break;
    }
    skipped += static_cast<char>(c);
  }
  return skipped;
}

TextReader::Rest TextReader::ReadRest() {
  Rest rest;
  bool ctrl_z = false;
  while (!Failed()) {
    const int c = Peek();
    if (c == kEnd) break;
    Advance();
    // Updated before ctrl_z, so the first Ctrl-Z does not count as a byte after itself.
    rest.after_ctrl_z = rest.after_ctrl_z || ctrl_z;
    rest.bytes = true;
    rest.text = rest.text || c > ' ';
    ctrl_z = ctrl_z || c == kCtrlZ;
  }
  return rest;
}

int32_t TextReader::ReadInteger() {
  while (!Failed()) {
    const int c = Peek();
    if (c == kCtrlZ) seen_.ctrl_z_stop = true;
    // Ctrl-Z is below the blank and would be skipped as one without its own test.
    if (c == kEnd || c == kCtrlZ || c > ' ') break;
    Advance();
  }
  number_.text.clear();
  number_.line = line_;
  while (!Failed() && number_.text.size() < kMaxNumberLength) {
    const int c = Peek();
    if (c == kEnd || c <= ' ') break;
    number_.text += static_cast<char>(c);
    Advance();
  }
  int32_t value = 0;
  // "$1F" gives 1 * 16 + 15 = 31; a run cut off by a read error is not converted.
  const Conversion conversion =
      Failed() || number_.text.empty() ? Conversion::kNumber : ConvertNumber(number_.text, value);
  number_.too_wide = conversion == Conversion::kTooWide;
  if (conversion != Conversion::kNumber) {
    Record(platform::kInvalidNumber);
    value = 0;
  }
  return value;
}

char TextReader::ReadChar() {
  if (Failed()) return 0;
  const int c = Peek();
  if (c == kEnd) return kCtrlZ;
  Advance();
  return static_cast<char>(c);
}

void TextReader::Close() {
  if (!open_) return;
  // Cleared first, so the destructor does not close again after a failed close.
  open_ = false;
  RecordFileResult(files_.Close(handle_));
}

}  // namespace zv
