/*
 * Checks how a user setting and the locale's codeset together pick the output charset and decide
 * whether the terminal must be asked, and that the ASCII charset maps nothing outside its own
 * range.
 */
#include "terminal/session/charset_choice.h"

#include <gtest/gtest.h>

namespace zv::terminal {
namespace {

TEST(CharsetChoice, SettingThenLocaleAndTheTerminalAskedOnlyInThePlainLocale) {
  struct Case {
    const char* name;
    const char* setting;
    const char* codeset;
    bool utf8;
    bool ask;
  };
  // ANSI_X3.4-1968 is glibc's name for the C locale's ASCII. Without a recognised setting it
  // yields UTF-8 together with a question to the terminal.
  const Case cases[] = {
      {"the plain locale asks", "", "ANSI_X3.4-1968", true, true},
      {"a UTF-8 locale does not", "", "UTF-8", true, false},
      {"an 8-bit locale is itself", "", "ISO-8859-1", false, false},
      {"utf-8 over the plain locale", "utf-8", "ANSI_X3.4-1968", true, false},
      {"ascii over a UTF-8 locale", "ascii", "UTF-8", false, false},
      {"another value counts as unset", "latin1", "ANSI_X3.4-1968", true, true},
  };
  for (const auto& c : cases) {
    const CharsetChoice choice = ChooseCharset(c.setting, c.codeset);
    EXPECT_EQ(choice.charset.IsUtf8(), c.utf8) << c.name;
    EXPECT_EQ(choice.ask_terminal, c.ask) << c.name;
  }
}

// ASCII stand-ins or nothing: no byte above 7Fh, none below 20h.
TEST(CharsetChoice, AsciiHasOnlyThePrintableSevenBitBytes) {
  const Charset ascii = Charset::Ascii();
  EXPECT_EQ(ascii.ByteFor(U'A'), 'A');
  EXPECT_EQ(ascii.ByteFor(U'~'), '~');
  EXPECT_EQ(ascii.ByteFor(U'é'), std::nullopt);
  EXPECT_EQ(ascii.ByteFor(U'\u2550'), std::nullopt);
  // The way back is refused too: E9h is é in ISO-8859-1 but no ASCII character.
  EXPECT_EQ(ascii.CodePointOf(0xE9), std::nullopt);
}

}  // namespace
}  // namespace zv::terminal
