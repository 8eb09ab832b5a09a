/*
 * Checks that JsonString quotes a byte string, escapes quotes, backslashes and control bytes, and
 * sends bytes from 80h up through the caller's character map.
 */
#include "util/json_text.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

// The offset shows where the map is used: 80h becomes U+2580, while 7Fh stays 007F.
char32_t Shifted(uint8_t byte) {
  return 0x2500 + byte;
}

TEST(JsonText, EscapesQuotesBackslashesControlBytesAndTheCharacterSet) {
  const struct {
    std::string_view bytes;
    const char* json;
  } cases[] = {
      {"ZOR", "\"ZOR\""},
      {"", "\"\""},
      {"C:\\BBS\\", "\"C:\\\\BBS\\\\\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {std::string_view("\x00\n\x1A\x7F", 4), "\"\\u0000\\u000A\\u001A\\u007F\""},
      {"\x80\xFF", "\"\\u2580\\u25FF\""},
  };
  for (const auto& c : cases) EXPECT_EQ(JsonString(c.bytes, Shifted), c.json) << c.json;
}

}  // namespace
}  // namespace zv
