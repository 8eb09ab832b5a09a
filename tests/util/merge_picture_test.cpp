/*
 * Checks how MergePicture fills a picture's input positions from left to right, padding those left
 * empty and dropping text left over.
 */
#include "util/merge_picture.h"

#include <gtest/gtest.h>

#include "util_fixture.h"

namespace zv {
namespace {

using test::kPad;
using test::Padded;

TEST(MergePictureTest, TextIntoInputPositions) {
  struct Case {
    const char* text;
    const char* picture;
    const char* expected;
  };
  // In "x-#-y#z#" the text "ab" takes the first two # positions and the third gets the pad; the
  // other characters are copied.
  const Case cases[] = {
      {"12", "(##)", "(12)"},   {"1", "(##)", "(1.)"},
      {"", "(##)", "(..)"},     {"12345", "(##)", "(12)"},
      {"abcd", "#@!*", "abcd"}, {"ab", "x-#-y#z#", "x-a-ybz."},
      {"ab", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "\"" << c.text << "\" into \"" << c.picture << "\"");
    EXPECT_EQ(MergePicture(c.text, c.picture, kPad), Padded(c.expected));
  }
}

}  // namespace
}  // namespace zv
