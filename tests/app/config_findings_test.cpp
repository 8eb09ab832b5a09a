/*
 * Loads configuration files from memory and compares the findings that the load leaves in the
 * global ConfigFindings. The cases start from one good set of nine lines, mostly with one line
 * replaced or something added at the end, so that a finding can be traced to that one change.
 */
#include "app/config_findings.h"

#include <gtest/gtest.h>

#include <string>

#include "app/config_file.h"
#include "support/fake_files.h"

namespace zv {
namespace {

constexpr char kName[] = "ZORVANE.CFG";
constexpr char kKeeps[] = "holds more than the editor keeps: ";

struct FindingCase {
  const char* what;
  std::string bytes;
  std::vector<std::string> findings;
};

// Ends the last line with CR LF too, so text added after the result starts a new line.
std::string Lines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

const std::vector<std::string> kGood = {"C:\\BBS\\", "2", "10", "5", "2", "4", "1", "ZOR", "N"};

// Counts lines from 0, so 8 replaces the ninth, the flag. The line must be below 9, as the index
// is not checked; kGood itself stays as it is.
std::string GoodWith(std::size_t line, const std::string& text) {
  std::vector<std::string> lines = kGood;
  lines[line] = text;
  return Lines(lines);
}

class ConfigFindingsOf : public testing::TestWithParam<FindingCase> {};

TEST_P(ConfigFindingsOf, AFileSaysWhatTheEditorWouldNotKeep) {
  test::FakeFiles files;
  files.AddFile(kName, GetParam().bytes);
  // LoadConfig takes no arguments; the binding tells it which files and name to use, so it must
  // exist before the call and through it.
  const ConfigFileBinding binding(files, kName);
  LoadConfig();
  // Compares the whole list, so an extra finding, or one left from an earlier load, fails as well.
  EXPECT_EQ(ConfigFindings, GetParam().findings);
}

// The path has two limits: 38 characters are kept, being within 40, but pass the 36 the field
// shows, while 300 are cut to 40 and give the cut alone as a finding. Likewise 100 is a sound
// number but has three digits for a picture of two. A Ctrl-Z at the very end, or an empty tenth
// line, gives no finding.
INSTANTIATE_TEST_SUITE_P(
    Files, ConfigFindingsOf,
    testing::Values(
        FindingCase{"a_good_file", Lines(kGood), {}},
        FindingCase{"a_good_file_with_a_ctrl_z_at_its_end", Lines(kGood) + "\x1A", {}},
        FindingCase{"an_empty_line_after_the_ninth", Lines(kGood) + "\r\n", {}},
        FindingCase{"lf_line_ends",
                    "C:\\BBS\\\n2\n10\n5\n2\n4\n1\nZOR\nN\n",
                    {"has line ends of LF alone: it reads as one line"}},
        FindingCase{"cr_line_ends",
                    "C:\\BBS\\\r2\r10\r5\r2\r4\r1\rZOR\rN\r",
                    {"has line ends of CR alone; a save writes CR LF"}},
        FindingCase{"a_path_of_300_characters",
                    GoodWith(0, std::string(300, 'A')),
                    {std::string(kKeeps) + "the path is cut to 40 characters"}},
        FindingCase{"a_path_wider_than_its_field",
                    GoodWith(0, std::string(38, 'A')),
                    {"holds more than the editor shows: the path field shows 36 of its 38 "
                     "characters"}},
        FindingCase{"a_tenth_line",
                    Lines(kGood) + "EXTRA\r\n",
                    {std::string(kKeeps) + "the lines after the ninth are dropped"}},
        FindingCase{"a_ctrl_z_before_the_end",
                    Lines(kGood) + "\x1A" + "MORE\r\n",
                    {std::string(kKeeps) + "a Ctrl-Z before the end hides what follows it"}},
        FindingCase{"a_number_with_words_after_it",
                    GoodWith(1, "7 games"),
                    {std::string(kKeeps) + "games \"7 games\" is read as 7"}},
        FindingCase{"a_number_beyond_its_picture",
                    GoodWith(1, "100"),
                    {"holds a value its field does not take: games 100 does not fit \"##\""}},
        FindingCase{"a_long_message",
                    GoodWith(7, "ABCDE"),
                    {std::string(kKeeps) + "the message is cut to 3 characters"}},
        FindingCase{"a_long_flag",
                    GoodWith(8, "YES"),
                    {std::string(kKeeps) + "the keep-log is cut to 1 character"}}),
    [](const testing::TestParamInfo<FindingCase>& p) { return std::string(p.param.what); });

}  // namespace
}  // namespace zv
