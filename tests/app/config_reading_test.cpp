/*
 * Checks what LoadConfig makes of the bytes of a configuration file held in FakeFiles. Both
 * parameterized suites go through LoadFrom, which binds a fake file, loads it and hands back the
 * global Config; the first compares that record, the second catches the ProgramHalt thrown for a
 * bad number and compares its code, report and detail. The plain tests cover what bytes alone
 * cannot show: a missing, read-only or failing file, and a directory of that name. Config is
 * shared state that outlives a test, so a load must come before a look.
 */
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "app/config_file.h"
#include "support/fake_files.h"
#include "support/halt_of.h"

namespace zv {

// GoogleTest finds this by argument-dependent lookup, which does not see into the unnamed
// namespace below, so it stands directly in zv. The flag is printed as a number because it can
// hold a control character, such as 26 at the end of the file or 13 for an empty line.
void PrintTo(const ConfigRecord& r, std::ostream* os) {
  *os << testing::PrintToString(r.DropFilePath) << ' ' << r.GamesPerDay << ' ' << r.MaxGamesPerDay
      << ' ' << r.Rounds << ' ' << r.MakeUpDays << ' ' << r.PrimaryColor << ' ' << r.CardBackColor
      << ' ' << testing::PrintToString(r.CardBackMessage) << ' ' << int(r.KeepLog);
}

namespace {

constexpr char kName[] = "ZORVANE.CFG";

ConfigRecord Record(std::string path, int16_t games, int16_t max_games, int16_t rounds,
                    int16_t make_up, int16_t primary, int16_t card_back, std::string message,
                    char keep_log) {
  return {path, games, max_games, rounds, make_up, primary, card_back, message, keep_log};
}

// Returns a copy, which the next load cannot overwrite. A halt passes through as an exception, and
// the check for open handles is then skipped.
ConfigRecord LoadFrom(const std::string& bytes) {
  test::FakeFiles files;
  files.AddFile(kName, bytes);
  const ConfigFileBinding binding(files, kName);
  LoadConfig();
  EXPECT_EQ(files.OpenHandles(), 0u);
  return Config;
}

struct ReadCase {
  // Becomes part of the test's name, so it must be unique in its suite and made of letters, digits
  // and underscores.
  const char* what;
  std::string bytes;
  ConfigRecord expected;
};

class ConfigReading : public testing::TestWithParam<ReadCase> {};

TEST_P(ConfigReading, FillsTheRecord) {
  EXPECT_EQ(LoadFrom(GetParam().bytes), GetParam().expected);
}

const std::string kTail = "ZOR\r\nN\r\n";

// A number is the first word of the next line that has one, and the rest of that line is dropped:
// after "2 3" the next number is the 4 below it. Empty lines are skipped, so "P", "", "10", "5"
// gives 10 games and a maximum of 5, and the last number then comes from the message's line. Past
// the end of the file, or from a Ctrl-Z on, numbers are 0, the message is empty and the flag is
// 26, the code of Ctrl-Z itself. The literal is split after \x1A because the B would join the
// escape as a hex digit.
INSTANTIATE_TEST_SUITE_P(
    Files, ConfigReading,
    testing::Values(
        ReadCase{"defaults_file", "C:\\BBS\\\r\n2\r\n10\r\n5\r\n2\r\n4\r\n1\r\nZOR\r\nN\r\n",
                 ConfigRecord{}},
        ReadCase{"blanks_and_words_round_numbers",
                 "P\r\n  7  \r\n7 games\r\n$0A\r\n+5\r\n-32768\r\n32767\r\n" + kTail,
                 Record("P", 7, 7, 10, 5, -32768, 32767, "ZOR", 'N')},
        ReadCase{"hex_either_case_and_signed",
                 "P\r\n$ff\r\n-$1F\r\n$7FFF\r\n0\r\n-0\r\n+0\r\n" + kTail,
                 Record("P", 255, -31, 32767, 0, 0, 0, "ZOR", 'N')},
        ReadCase{"long_texts_are_cut",
                 std::string(50, 'A') + "\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\nABCDE\r\nyes\r\n",
                 Record(std::string(40, 'A'), 1, 2, 3, 4, 5, 6, "ABC", 'y')},
        ReadCase{"blanks_kept_in_the_path", "  C:\\X  \r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n M \r\nN",
                 Record("  C:\\X  ", 1, 2, 3, 4, 5, 6, " M ", 'N')},
        ReadCase{"numbers_run_across_lines_and_lone_cr", "P\r1\r\r\r2 3\r4\r5\r6\r7\rMSG\rY\r",
                 Record("P", 1, 2, 4, 5, 6, 7, "MSG", 'Y')},
        ReadCase{"fewer_lines", "C:\\\r\n3\r\n", Record("C:\\", 3, 0, 0, 0, 0, 0, "", 26)},
        ReadCase{"empty_file", "", Record("", 0, 0, 0, 0, 0, 0, "", 26)},
        ReadCase{"lf_only_is_one_long_line", "C:\\BBS\\\n2\n10\n5\n2\n4\n1\nZOR\nN\n",
                 Record("C:\\BBS\\\n2\n10\n5\n2\n4\n1\nZOR\nN\n", 0, 0, 0, 0, 0, 0, "", 26)},
        ReadCase{"lf_before_a_number_is_a_blank",
                 "P\r\n\n\n 1\r\n2\r\n3\r\n4\r\n5\r\n6\r\nM\nQ\r\nY\r\n",
                 Record("P", 1, 2, 3, 4, 5, 6, "M\nQ", 'Y')},
        ReadCase{"ctrl_z_mid_line_ends_the_file",
                 "C:\\A\x1A"
                 "B\r\n1\r\n",
                 Record("C:\\A", 0, 0, 0, 0, 0, 0, "", 26)},
        ReadCase{"ctrl_z_after_a_number", "P\r\n4\x1A\r\n9\r\n",
                 Record("P", 4, 0, 0, 0, 0, 0, "", 26)},
        ReadCase{"empty_flag_line_is_cr", "P\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\nABC\r\n\r\n",
                 Record("P", 1, 2, 3, 4, 5, 6, "ABC", '\r')},
        ReadCase{"tokens_of_32_then_more_are_cut",
                 "P\r\n" + std::string(32, '0') + "12\r\n" + std::string(31, '0') +
                     "9\r\n3\r\n4\r\n5\r\n6\r\n" + kTail,
                 Record("P", 0, 9, 3, 4, 5, 6, "ZOR", 'N')},
        ReadCase{"an_empty_number_line_shifts_the_rest",
                 "P\r\n\r\n10\r\n5\r\n2\r\n4\r\n1\r\n77\r\nN\r\n",
                 Record("P", 10, 5, 2, 4, 1, 77, "N", 26)}),
    [](const testing::TestParamInfo<ReadCase>& p) { return std::string(p.param.what); });

// The defaults file with one line's text replaced (lines count from 1).
std::string WithLine(std::size_t line, const std::string& text) {
  // The line must be 1 to 9: WithLine(3, "1.5") replaces index 2, the "10". The other eight lines
  // keep valid texts, so a halt can come only from the replaced one.
  std::vector<std::string> lines = {"C:\\BBS\\", "2", "10", "5", "2", "4", "1", "ZOR", "N"};
  lines[line - 1] = text;
  std::string bytes;
  for (const std::string& each : lines) bytes += each + "\r\n";
  return bytes;
}

struct ErrorCase {
  const char* what;
  std::string bytes;
  int error;           // 0: the file reads through
  const char* detail;  // the plain words after "zorvcfg: "
};

class ConfigReadingErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(ConfigReadingErrors, StopWithTheReportAndSayWhereAndWhat) {
  std::optional<platform::ProgramHalt> halt;
  try {
    LoadFrom(GetParam().bytes);
  } catch (const platform::ProgramHalt& stop) {
    // Copied because the caught object is gone once the handler ends.
    halt = stop;
  }
  // A case that reads through ends here, and its detail is not compared. The streamed text is
  // evaluated only when the expectation fails, so an empty halt is not dereferenced.
  if (GetParam().error == 0) {
    EXPECT_FALSE(halt) << halt->Report();
    return;
  }
  ASSERT_TRUE(halt);
  EXPECT_EQ(halt->ExitCode(), GetParam().error);
  char report[64];
  // The pattern fixes the shape of the address, two groups of four hex digits, but not its value.
  // Filled in, it takes 47 characters of the 64.
  std::snprintf(report, sizeof report, "Runtime error %03d at [0-9A-F]{4}:[0-9A-F]{4}\\.\n",
                GetParam().error);
  EXPECT_TRUE(std::regex_match(halt->Report(), std::regex(report))) << halt->Report();
  EXPECT_EQ(halt->Detail(), GetParam().detail);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ConfigReadingErrors,
    testing::Values(
        ErrorCase{"letter_on_line_2", WithLine(2, "7x"), 106,
                  "ZORVANE.CFG line 2: \"7x\" is not a whole number"},
        ErrorCase{"decimal_point_on_line_3", WithLine(3, "1.5"), 106,
                  "ZORVANE.CFG line 3: \"1.5\" is not a whole number"},
        ErrorCase{"lone_minus_on_line_4", WithLine(4, "-"), 106,
                  "ZORVANE.CFG line 4: \"-\" is not a whole number"},
        ErrorCase{"lone_dollar_on_line_5", WithLine(5, "$"), 106,
                  "ZORVANE.CFG line 5: \"$\" is not a whole number"},
        ErrorCase{"digits_then_letters_on_line_6", WithLine(6, "  12abc games"), 106,
                  "ZORVANE.CFG line 6: \"12abc\" is not a whole number"},
        ErrorCase{"word_on_line_7", WithLine(7, "blue"), 106,
                  "ZORVANE.CFG line 7: \"blue\" is not a whole number"},
        ErrorCase{"out_of_16_bits", WithLine(2, "70000"), 201,
                  "ZORVANE.CFG line 2: 70000 is outside -32768..32767"},
        ErrorCase{"below_16_bits", WithLine(7, "-32769"), 201,
                  "ZORVANE.CFG line 7: -32769 is outside -32768..32767"},
        ErrorCase{"hex_out_of_16_bits", WithLine(4, "$11170"), 201,
                  "ZORVANE.CFG line 4: $11170 is outside -32768..32767"},
        ErrorCase{"beyond_32_bits_is_invalid_but_said_as_out_of_range", WithLine(3, "2147483648"),
                  106, "ZORVANE.CFG line 3: 2147483648 is outside -32768..32767"},
        ErrorCase{"hex_beyond_32_bits_signed", WithLine(2, "$80000000"), 106,
                  "ZORVANE.CFG line 2: $80000000 is outside -32768..32767"},
        ErrorCase{"long_digits_then_a_letter", WithLine(2, "99999999999x"), 106,
                  "ZORVANE.CFG line 2: \"99999999999x\" is not a whole number"},
        ErrorCase{"an_empty_line_moves_the_numbers_and_the_message_fails",
                  "P\r\n\r\n10\r\n5\r\n2\r\n4\r\n1\r\nZOR\r\nN\r\n", 106,
                  "ZORVANE.CFG line 8: \"ZOR\" is not a whole number"},
        ErrorCase{"an_empty_line_moves_the_error_to_the_next_line", "P\r\n\r\n7x\r\n", 106,
                  "ZORVANE.CFG line 3: \"7x\" is not a whole number"},
        ErrorCase{"lone_cr_ends_a_line", "P\r1\r7x\r", 106,
                  "ZORVANE.CFG line 3: \"7x\" is not a whole number"},
        ErrorCase{"lone_lf_ends_no_line", "P\r\n\n\n7x\r\n", 106,
                  "ZORVANE.CFG line 2: \"7x\" is not a whole number"},
        ErrorCase{"only_32_characters_are_taken", "P\r\n" + std::string(40, 'x') + "\r\n", 106,
                  "ZORVANE.CFG line 2: \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\" is not a whole number"},
        ErrorCase{"bytes_beyond_ascii_are_shown_as_hex", WithLine(2, "7\x82\x7F"), 106,
                  "ZORVANE.CFG line 2: \"7\\x82\\x7F\" is not a whole number"},
        ErrorCase{"ctrl_z_before_the_numbers_hides_them", "P\x1A\r\n7x\r\n70000\r\n", 0, ""},
        ErrorCase{"ctrl_z_between_the_numbers_hides_the_rest",
                  "P\r\n1\r\n\x1A"
                  "7x\r\n",
                  0, ""}),
    [](const testing::TestParamInfo<ErrorCase>& p) { return std::string(p.param.what); });

TEST(ConfigLoading, DefaultsWithoutAFileAndAReadOnlyOneIsReadAndSaidToFailOnSaving) {
  {
    test::FakeFiles files;
    const ConfigFileBinding binding(files, kName);
    // The default is 5, so the comparison below fails if the load leaves the old record standing.
    Config.Rounds = 99;
    LoadConfig();
    EXPECT_EQ(Config, ConfigRecord{});
    EXPECT_TRUE(files.Paths().empty()) << "nothing is created";

    files.AddFile(kName, "X\r\n1\r\n", 0444);
    LoadConfig();
    EXPECT_EQ(Config.DropFilePath, "X");
    EXPECT_EQ(Config.GamesPerDay, 1);
    ASSERT_FALSE(ConfigFindings.empty());
    EXPECT_EQ(ConfigFindings[0], "cannot be written (Permission denied): Save will fail");
  }
  // The first binding ended with its block, so the two do not overlap. Config still holds X and 1
  // from the load before, so the defaults expected below must come from this load.
  test::FakeFiles with_directory;
  with_directory.AddDirectory(kName);
  const ConfigFileBinding binding(with_directory, kName);
  LoadConfig();
  EXPECT_EQ(Config, ConfigRecord{});
}

TEST(ConfigLoading, ReadErrorStopsWith100AndSaysWhy) {
  test::FakeFiles files;
  files.AddFile(kName, "P\r\n1\r\n");
  files.FailRead(100);
  const ConfigFileBinding binding(files, kName);
  const platform::ProgramHalt halt = test::HaltOf([] { LoadConfig(); });
  EXPECT_EQ(halt.ExitCode(), 100);
  EXPECT_EQ(halt.Detail(), "cannot read ZORVANE.CFG: Input/output error");
  // The halt leaves LoadConfig as an exception, and the file has to be closed on that way out too.
  EXPECT_EQ(files.OpenHandles(), 0u);
}

}  // namespace
}  // namespace zv
