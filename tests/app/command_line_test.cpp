/*
 * Checks what ParseCommandLine makes of a list of words. A table of cases, good and wrong lines
 * together, runs through one parameterised body that compares the command, the directory and the
 * problem text. A separate test then looks at what the table has no columns for: the setting of a
 * get, the assignments of a set, strictness and the output format.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

// The problem comes last and is empty by default, so a case for a valid line leaves it out.
struct LineCase {
  // Becomes the end of the test's name through the lambda after the table, so it must be unique
  // and hold only letters, digits and underscores.
  const char* what;
  // The words without a program name in front; the views point at string literals, which outlive
  // the tests.
  std::vector<std::string_view> arguments;
  Command command;
  // No value means that no directory was given, which differs from an empty one: no words at all
  // expect nullopt, a single empty word expects "".
  std::optional<std::string> directory;
  const char* problem = "";
};

// Has no members of its own; it gives the TEST_P body its LineCase parameter.
class CommandLineParsing : public testing::TestWithParam<LineCase> {};

TEST_P(CommandLineParsing, Reads) {
  const CommandLine line = ParseCommandLine(GetParam().arguments);
  // Expectations rather than assertions, so that one wrong field does not hide the others.
  EXPECT_EQ(line.command, GetParam().command);
  EXPECT_EQ(line.directory, GetParam().directory);
  // Compared for valid lines too, so a problem reported beside a good command fails the case.
  EXPECT_EQ(line.problem, GetParam().problem);
}

// Options may stand before or after the directory, and a word after -- is a place even when it
// looks like something else: with --set, games=3 is a value, but a=b after -- is the place.
// Without --, the equals sign decides, so "--set door" has a place and no values, which is wrong.
// Each kWrong case expects no directory, even where one came before the error: "one", "two" gives
// nullopt and a problem naming 'two'. The unknown-setting texts spell out the whole list of names,
// so a new or renamed setting changes them as well.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineParsing,
    testing::Values(
        LineCase{"nothing_edits_here", {}, Command::kEdit, std::nullopt},
        LineCase{"a_directory", {"/bbs/doors/zorvane"}, Command::kEdit, "/bbs/doors/zorvane"},
        LineCase{"an_empty_directory_is_still_given", {""}, Command::kEdit, ""},
        LineCase{"a_lone_dash_is_a_directory", {"-"}, Command::kEdit, "-"},
        LineCase{"check_here", {"--check"}, Command::kCheck, std::nullopt},
        LineCase{"check_a_directory", {"--check", "door"}, Command::kCheck, "door"},
        LineCase{"check_after_the_directory", {"door", "--check"}, Command::kCheck, "door"},
        LineCase{"help", {"--help"}, Command::kHelp, std::nullopt},
        LineCase{"short_help", {"-h"}, Command::kHelp, std::nullopt},
        LineCase{"version", {"--version"}, Command::kVersion, std::nullopt},
        LineCase{"dashes_end_the_options", {"--", "-door"}, Command::kEdit, "-door"},
        LineCase{"check_then_dashes", {"--check", "--", "--help"}, Command::kCheck, "--help"},
        LineCase{"unknown_long_option",
                 {"--edit"},
                 Command::kWrong,
                 std::nullopt,
                 "unknown option '--edit'"},
        LineCase{
            "unknown_short_option", {"-x"}, Command::kWrong, std::nullopt, "unknown option '-x'"},
        LineCase{"option_with_a_value",
                 {"--check=door"},
                 Command::kWrong,
                 std::nullopt,
                 "unknown option '--check=door'"},
        LineCase{"two_directories",
                 {"one", "two"},
                 Command::kWrong,
                 std::nullopt,
                 "one DIRECTORY only, not also 'two'"},
        LineCase{"check_with_two_directories",
                 {"--check", "one", "two"},
                 Command::kWrong,
                 std::nullopt,
                 "one DIRECTORY only, not also 'two'"},
        LineCase{"check_twice",
                 {"--check", "--check"},
                 Command::kWrong,
                 std::nullopt,
                 "'--check' is given twice"},
        LineCase{"help_with_a_directory",
                 {"--help", "door"},
                 Command::kWrong,
                 std::nullopt,
                 "'--help' goes alone"},
        LineCase{"short_help_with_a_directory",
                 {"door", "-h"},
                 Command::kWrong,
                 std::nullopt,
                 "'-h' goes alone"},
        LineCase{"version_after_check",
                 {"--check", "--version"},
                 Command::kWrong,
                 std::nullopt,
                 "'--version' goes alone"},
        LineCase{"get_a_name_here", {"--get", "games"}, Command::kGet, std::nullopt},
        LineCase{"get_a_name_in_a_file", {"door.cfg", "--get", "games"}, Command::kGet, "door.cfg"},
        LineCase{
            "get_without_a_name", {"--get"}, Command::kWrong, std::nullopt, "--get needs a NAME"},
        LineCase{"get_an_unknown_name",
                 {"--get", "colour"},
                 Command::kWrong,
                 std::nullopt,
                 "unknown setting 'colour'; the names are path, games, max-games, rounds, "
                 "makeup-days, color, card-back-color, message, keep-log"},
        LineCase{"get_with_two_places",
                 {"--get", "games", "a", "b"},
                 Command::kWrong,
                 std::nullopt,
                 "one DIRECTORY only, not also 'b'"},
        LineCase{"set_values_and_a_place",
                 {"--set", "games=3", "door", "rounds=4"},
                 Command::kSet,
                 "door"},
        LineCase{"set_a_place_with_equals_after_dashes",
                 {"--set", "games=3", "--", "a=b"},
                 Command::kSet,
                 "a=b"},
        LineCase{"set_without_values",
                 {"--set", "door"},
                 Command::kWrong,
                 std::nullopt,
                 "--set needs NAME=VALUE"},
        LineCase{"set_an_unknown_name",
                 {"--set", "speed=3"},
                 Command::kWrong,
                 std::nullopt,
                 "unknown setting 'speed'; the names are path, games, max-games, rounds, "
                 "makeup-days, color, card-back-color, message, keep-log"},
        LineCase{"two_commands",
                 {"--check", "--get", "games"},
                 Command::kWrong,
                 std::nullopt,
                 "one of --check, --get and --set only"},
        LineCase{"strict_without_check",
                 {"--strict", "--get", "games"},
                 Command::kWrong,
                 std::nullopt,
                 "'--strict' goes with --check only"},
        LineCase{"strict_twice",
                 {"--check", "--strict", "--strict"},
                 Command::kWrong,
                 std::nullopt,
                 "'--strict' is given twice"},
        LineCase{"lines_with_get",
                 {"--get", "games", "--format=lines"},
                 Command::kWrong,
                 std::nullopt,
                 "'--format=lines' does not go with this command"},
        LineCase{"json_with_set",
                 {"--set", "games=3", "--format=json"},
                 Command::kWrong,
                 std::nullopt,
                 "'--format=json' does not go with this command"},
        LineCase{"an_unknown_format",
                 {"--check", "--format=xml"},
                 Command::kWrong,
                 std::nullopt,
                 "'--format=xml' does not go with this command"},
        LineCase{"format_twice",
                 {"--check", "--format=json", "--format=lines"},
                 Command::kWrong,
                 std::nullopt,
                 "'--format' is given twice"}),
    [](const testing::TestParamInfo<LineCase>& p) { return std::string(p.param.what); });

// A plain TEST, which runs once; the table's cases run under the prefix Arguments, so the shared
// suite name does not clash.
TEST(CommandLineParsing, TakesTheSettingsTheValuesAndTheFormat) {
  const CommandLine get = ParseCommandLine({"--get", "MAXGAMESPERDAY", "--format=json"});
  // Compares addresses: the setting must point into kSettings itself, not at a copy. The index is
  // the place in that table, so reordering the table means changing the indices here.
  EXPECT_EQ(get.setting, &kSettings[2]);
  EXPECT_EQ(get.format, OutputFormat::kJson);

  const CommandLine set = ParseCommandLine({"--set", "path=C:\\A=B", "keep-log=", "door"});
  // Asserted, because the lines below index the vector. It is 2 and not 3 since "door" has no
  // equals sign and so is no assignment.
  ASSERT_EQ(set.assignments.size(), 2u);
  EXPECT_EQ(set.assignments[0].setting, &kSettings[0]);
  EXPECT_EQ(set.assignments[0].value, "C:\\A=B") << "only the first = divides";
  EXPECT_EQ(set.assignments[1].setting, &kSettings[8]);
  // Nothing after the equals sign is still an assignment, with an empty value.
  EXPECT_EQ(set.assignments[1].value, "");

  const CommandLine check = ParseCommandLine({"--check", "--strict", "--format=lines"});
  EXPECT_TRUE(check.strict);
  EXPECT_EQ(check.format, OutputFormat::kLines);
  // Without --format the output is plain text.
  EXPECT_EQ(ParseCommandLine({"--check"}).format, OutputFormat::kText);
}

}  // namespace
}  // namespace zv
