#pragma once
// The character set the terminal shows and types in: UTF-8, or an 8-bit
// set with one character a byte.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zv::terminal {

class Charset {
 public:
  using CodePoints = std::array<char32_t, 256>;

  static Charset Utf8() { return Charset(); }
  // Plain ASCII, 20h..7Eh: a terminal that shows nothing else.
  static Charset Ascii();
  // An 8-bit set given by the code point of each byte; 0 for none.
  static Charset EightBit(const CodePoints& code_points);

  bool IsUtf8() const { return utf8_; }
  // The character of a byte of an 8-bit set; nullopt for none.
  std::optional<char32_t> CodePointOf(uint8_t byte) const;
  // The byte of an 8-bit set that shows `code_point`. Only the printable
  // bytes 20h..7Eh and A0h..FFh count: 80h..9Fh are control codes (CSI,
  // DCS, identify) on a terminal in an 8-bit mode, and are never sent.
  std::optional<uint8_t> ByteFor(char32_t code_point) const;

 private:
  Charset() = default;

  bool utf8_ = true;
  CodePoints code_points_{};
};

// The set a codeset name stands for, as nl_langinfo(CODESET) gives it:
// UTF-8 for UTF-8 and for the plain ASCII of the C and POSIX locales (most
// often just an unset environment on a UTF-8 terminal); any other set
// byte by byte, as the C library converts it; UTF-8 for a name it does not
// know.
Charset CharsetNamed(std::string_view codeset);

// True for the plain ASCII of the C and POSIX locales, which says nothing of
// what the terminal decodes.
bool IsPlainAscii(std::string_view codeset);

// The codeset of the locale that LC_ALL, LC_CTYPE and LANG name; the C
// locale's when none is set or the one named is not installed.
std::string LocaleCodeset();

}  // namespace zv::terminal
