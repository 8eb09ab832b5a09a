// The character set taken from the locale, and what the presenter sends for
// code page 437 in it: locales made with localedef for the test.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "terminal/charset/charset.h"
#include "terminal/presenter/glyph_table.h"

namespace zv::terminal {
namespace {

// xterm's line-drawing set as terminfo describes it.
const LineDrawingSet kXtermLineDrawing{"\x1b(0", "\x1b(B", "``aaffggjjkkllmmnnqqttuuvvwwxx~~"};

class LocaleCharset : public ::testing::Test {
 protected:
  // Runs once, before the first test. A failed mkdtemp leaves directory_ empty and a failed
  // localedef clears made_. SetUp then turns either into a skip, so a machine without the locale
  // sources does not fail these tests.
  static void SetUpTestSuite() {
    // A writable array, because mkdtemp puts the name it chose over the X's.
    char pattern[] = "/tmp/zv-locales-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return;
    directory_ = pattern;
    // Each string is split at its blanks: "ru_RU KOI8-R ru_RU.KOI8-R" compiles source ru_RU with
    // charmap KOI8-R into a directory named ru_RU.KOI8-R.
    for (const char* made : {"en_US ISO-8859-1 en_US.ISO-8859-1", "ru_RU KOI8-R ru_RU.KOI8-R"}) {
      std::istringstream words(made);
      std::string source, charmap, name;
      words >> source >> charmap >> name;
      // The slash in the output path makes localedef write there and not into the system's locale
      // archive.
      const std::string command = "localedef -i " + source + " -f " + charmap + " " + directory_ +
                                  "/" + name + " >/dev/null 2>&1";
      if (std::system(command.c_str()) != 0) made_ = false;
    }
  }
  static void TearDownTestSuite() {
    if (!directory_.empty()) std::filesystem::remove_all(directory_);
  }

  void SetUp() override {
    if (directory_.empty() || !made_) GTEST_SKIP() << "localedef could not make the test locales";
  }

  // LocaleCodeset with the locale variables as given (null leaves one
  // unset), asked in a child process: the test's own environment stays
  // as it is, and the C library's allocations for LOCPATH go with the child.
  static std::string CodesetWith(const char* lc_all, const char* lc_ctype, const char* lang) {
    // The child's answer comes back through this pipe, as its memory is its own after the fork.
    int fds[2];
    if (pipe(fds) != 0) return "(no pipe)";
    const pid_t child = fork();
    if (child == 0) {
      close(fds[0]);
      // Cleared first, so that a null argument means unset and not inherited from whoever runs the
      // tests.
      for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) unsetenv(name);
      if (lc_all) setenv("LC_ALL", lc_all, 1);
      if (lc_ctype) setenv("LC_CTYPE", lc_ctype, 1);
      if (lang) setenv("LANG", lang, 1);
      setenv("LOCPATH", directory_.c_str(), 1);
      const std::string codeset = LocaleCodeset();
      const ssize_t written = write(fds[1], codeset.data(), codeset.size());
      // _exit leaves out the exit handlers and stdio flushing that the child copied from the test
      // program.
      _exit(written == ssize_t(codeset.size()) ? 0 : 1);
    }
    // The read loop ends at end of file, which comes only when no write end is open. With this one
    // left open the parent would wait for ever.
    close(fds[1]);
    std::string codeset;
    char buffer[64];
    for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;)
      codeset.append(buffer, std::size_t(got));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return codeset;
  }

 private:
  static inline std::string directory_;
  static inline bool made_ = true;
};

TEST_F(LocaleCharset, TheLocaleNamesTheSet) {
  // The rows fix the precedence LC_ALL, then LC_CTYPE, then LANG: LC_CTYPE=en_US.ISO-8859-1 wins
  // over LANG=C.UTF-8, and LC_ALL=C.UTF-8 over a Latin-1 LANG. A locale that is not installed
  // gives the same answer as none.
  const struct {
    const char* lc_all = nullptr;
    const char* lc_ctype = nullptr;
    const char* lang = nullptr;
    const char* codeset;
    bool utf8;
  } cases[] = {
      {.codeset = "ANSI_X3.4-1968", .utf8 = true},  // nothing set
      {.lang = "C", .codeset = "ANSI_X3.4-1968", .utf8 = true},
      {.lang = "POSIX", .codeset = "ANSI_X3.4-1968", .utf8 = true},
      {.lang = "C.UTF-8", .codeset = "UTF-8", .utf8 = true},
      {.lang = "en_US.ISO-8859-1", .codeset = "ISO-8859-1", .utf8 = false},
      {.lang = "ru_RU.KOI8-R", .codeset = "KOI8-R", .utf8 = false},
      {.lc_ctype = "en_US.ISO-8859-1", .lang = "C.UTF-8", .codeset = "ISO-8859-1", .utf8 = false},
      {.lc_all = "C.UTF-8", .lang = "en_US.ISO-8859-1", .codeset = "UTF-8", .utf8 = true},
      {.lang = "xx_XX.NOT-INSTALLED", .codeset = "ANSI_X3.4-1968", .utf8 = true},
  };
  for (const auto& c : cases) {
    const std::string codeset = CodesetWith(c.lc_all, c.lc_ctype, c.lang);
    EXPECT_EQ(codeset, c.codeset) << (c.lang ? c.lang : "-");
    // ANSI_X3.4-1968 is the C library's name for plain ASCII, and it is expected to count as
    // UTF-8. Only a locale that names another 8-bit set turns UTF-8 off.
    EXPECT_EQ(CharsetNamed(codeset).IsUtf8(), c.utf8) << codeset;
  }
}

// Code CDh (═) shows the choice: its own character in UTF-8, byte A0h in KOI8-R, which has it, and
// in Latin-1, which does not, the line-drawing letter q. A glyph found in neither place falls back
// to an ASCII look-alike.
TEST_F(LocaleCharset, GlyphsInTheSetTheLineDrawingSetOrAscii) {
  struct Sent {
    uint8_t code;
    std::string bytes;
    // True when the byte is a letter of the terminal's line-drawing set, so q stands for a
    // horizontal line and not for the letter.
    bool line_drawing = false;
  };
  const struct {
    const char* lang;
    std::vector<Sent> sent;
  } cases[] = {
      {.lang = "C",
       .sent = {{.code = 0x82, .bytes = "é"},
                {.code = 0xCD, .bytes = "═"},
                {.code = 0x41, .bytes = "A"}}},
      {.lang = "en_US.ISO-8859-1",
       .sent = {{.code = 0x82, .bytes = "\xE9"},  // é
                {.code = 0xE1, .bytes = "\xDF"},  // ß
                {.code = 0xF8, .bytes = "\xB0"},  // °
                {.code = 0xCD, .bytes = "q", .line_drawing = true},
                {.code = 0xC9, .bytes = "l", .line_drawing = true},
                {.code = 0xB1, .bytes = "a", .line_drawing = true},
                {.code = 0xDC, .bytes = "#"},    // ▄: neither
                {.code = 0x9F, .bytes = "f"},    // ƒ
                {.code = 0x01, .bytes = "o"}}},  // ☺
      {.lang = "ru_RU.KOI8-R",
       .sent = {{.code = 0xCD, .bytes = "\xA0"},                     // ═ is in the set
                {.code = 0x82, .bytes = "e"},                        // é is not
                {.code = 0xB0, .bytes = "a", .line_drawing = true},  // ░ only at 90h
                {.code = 0xE0, .bytes = "a"}}},                      // α
  };
  for (const auto& c : cases) {
    const Charset charset = CharsetNamed(CodesetWith(nullptr, nullptr, c.lang));
    const GlyphTable glyphs = GlyphTable::For(charset, kXtermLineDrawing);
    for (const Sent& sent : c.sent) {
      EXPECT_EQ(glyphs[sent.code].bytes, sent.bytes) << c.lang << " " << int(sent.code);
      EXPECT_EQ(glyphs[sent.code].line_drawing, sent.line_drawing)
          << c.lang << " " << int(sent.code);
    }
    // No control byte ever, and no 80h..9Fh in an 8-bit set.
    for (int code = 0; code < 256; ++code) {
      for (const char byte : glyphs[uint8_t(code)].bytes) {
        const auto b = static_cast<uint8_t>(byte);
        const bool c1 = b >= 0x80 && b < 0xA0;
        // KOI8-R has ░ at 90h, inside the C1 control range, so it must come from elsewhere. In
        // UTF-8 the same values are ordinary continuation bytes, as in ═ (E2 95 90), and are
        // allowed.
        ASSERT_TRUE(b >= 0x20 && b != 0x7F && !(c1 && !charset.IsUtf8())) << c.lang << " " << code;
      }
    }
  }
}

}  // namespace
}  // namespace zv::terminal
