#include "app/command_line.h"

#include <gtest/gtest.h>

namespace zv {
namespace {

struct LineCase {
  const char* what;
  std::vector<std::string_view> arguments;
  Command command;
  std::optional<std::string> directory;
  const char* problem = "";
};

class CommandLineParsing : public testing::TestWithParam<LineCase> {};

TEST_P(CommandLineParsing, Reads) {
  const CommandLine line = ParseCommandLine(GetParam().arguments);
  EXPECT_EQ(line.command, GetParam().command);
  EXPECT_EQ(line.directory, GetParam().directory);
  EXPECT_EQ(line.problem, GetParam().problem);
}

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
                 "'--version' goes alone"}),
    [](const testing::TestParamInfo<LineCase>& p) { return std::string(p.param.what); });

}  // namespace
}  // namespace zv
