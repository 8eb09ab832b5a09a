/*
 * Checks how NoticeLines fits phrases to a width: it joins them while they fit, breaks a phrase at
 * its blanks when it is too long for a line, and cuts a word that is still too long.
 */
#include "terminal/presenter/notice_lines.h"

#include <gtest/gtest.h>

namespace zv::terminal {
namespace {

using Lines = std::vector<std::string>;

TEST(NoticeLines, PhrasesStayWholeWhereTheyFit) {
  const std::vector<std::string_view> notice = {"Please make the terminal", "at least 80 x 24",
                                                "(now 20 x 5)"};
  // The first two phrases take 24 + 1 + 16 = 41 columns, so they share a line at 41 and part at
  // 40.
  const struct {
    std::size_t width;
    Lines lines;
  } cases[] = {
      {.width = 80, .lines = {"Please make the terminal at least 80 x 24 (now 20 x 5)"}},
      {.width = 41, .lines = {"Please make the terminal at least 80 x 24", "(now 20 x 5)"}},
      {.width = 40, .lines = {"Please make the terminal", "at least 80 x 24 (now 20 x 5)"}},
      {.width = 20, .lines = {"Please make the", "terminal", "at least 80 x 24", "(now 20 x 5)"}},
      {.width = 5,
       .lines = {"Pleas", "make", "the", "termi", "at", "least", "80 x", "24", "(now", "20 x",
                 "5)"}},
  };
  for (const auto& c : cases) EXPECT_EQ(NoticeLines(notice, c.width), c.lines) << c.width;
}

}  // namespace
}  // namespace zv::terminal
