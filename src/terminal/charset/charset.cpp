#include "terminal/charset/charset.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <cctype>
#include <cstdlib>

namespace zv::terminal {
namespace {

// Upper case without - and _: "utf8" and "UTF-8" are one name.
std::string Plain(std::string_view name) {
  std::string plain;
  for (const char c : name) {
    if (c != '-' && c != '_')
      plain += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return plain;
}

bool IsUtf8OrAscii(std::string_view codeset) {
  return Plain(codeset) == "UTF8" || IsPlainAscii(codeset);
}

// The locale name that decides the character type, as setlocale reads the
// environment.
std::string_view CtypeLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

// The codeset a locale name states itself ("de_DE.UTF-8@euro"), if any.
std::string_view StatedCodeset(std::string_view name) {
  const auto dot = name.find('.');
  if (dot == std::string_view::npos) return {};
  name.remove_prefix(dot + 1);
  return name.substr(0, name.find('@'));
}

bool Printable(uint8_t byte) {
  return (byte >= 0x20 && byte < 0x7F) || byte >= 0xA0;
}

// Each byte on its own through iconv; a byte that is no whole character
// (a lead byte of a multi-byte set) has none.
std::optional<Charset::CodePoints> CodePointsOf(std::string_view codeset) {
  const iconv_t convert = iconv_open("UTF-32LE", std::string(codeset).c_str());
  if (convert == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  Charset::CodePoints code_points{};
  for (int byte = 0; byte < 256; ++byte) {
    char in = static_cast<char>(byte);
    unsigned char out[4] = {};
    char* in_at = &in;
    char* out_at = reinterpret_cast<char*>(out);
    std::size_t in_left = 1, out_left = sizeof out;
    iconv(convert, nullptr, nullptr, nullptr, nullptr);
    if (iconv(convert, &in_at, &in_left, &out_at, &out_left) == 0 && out_left == 0) {
      code_points[static_cast<std::size_t>(byte)] =
          out[0] | (out[1] << 8) | (out[2] << 16) | (char32_t{out[3]} << 24);
    }
  }
  iconv_close(convert);
  return code_points;
}

}  // namespace

bool IsPlainAscii(std::string_view codeset) {
  const std::string plain = Plain(codeset);
  return plain.empty() || plain == "ANSIX3.41968" || plain == "ASCII" || plain == "USASCII";
}

Charset Charset::Ascii() {
  CodePoints code_points{};
  for (char32_t byte = 0x20; byte < 0x7F; ++byte) code_points[byte] = byte;
  return EightBit(code_points);
}

Charset Charset::EightBit(const CodePoints& code_points) {
  Charset charset;
  charset.utf8_ = false;
  charset.code_points_ = code_points;
  return charset;
}

std::optional<char32_t> Charset::CodePointOf(uint8_t byte) const {
  const char32_t code_point = code_points_[byte];
  if (utf8_ || (code_point == 0 && byte != 0)) return std::nullopt;
  return code_point;
}

std::optional<uint8_t> Charset::ByteFor(char32_t code_point) const {
  if (utf8_ || code_point == 0) return std::nullopt;
  for (int byte = 0; byte < 256; ++byte) {
    const auto b = static_cast<uint8_t>(byte);
    if (code_points_[b] == code_point && Printable(b)) return b;
  }
  return std::nullopt;
}

Charset CharsetNamed(std::string_view codeset) {
  if (IsUtf8OrAscii(codeset)) return Charset::Utf8();
  const auto code_points = CodePointsOf(codeset);
  return code_points ? Charset::EightBit(*code_points) : Charset::Utf8();
}

std::string LocaleCodeset() {
  // Names that settle the answer spare loading a locale at start-up: the
  // plain locale, and any that says it is UTF-8.
  const std::string_view name = CtypeLocaleName();
  if (name.empty() || name == "C" || name == "POSIX") return "ANSI_X3.4-1968";
  if (Plain(StatedCodeset(name)) == "UTF8") return "UTF-8";
  // A locale object of its own: the program's global locale stays "C".
  const locale_t named = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
  if (named == static_cast<locale_t>(nullptr)) return "ANSI_X3.4-1968";
  std::string codeset = nl_langinfo_l(CODESET, named);
  freelocale(named);
  return codeset;
}

}  // namespace zv::terminal
