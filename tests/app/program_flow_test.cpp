/*
 * Runs the whole program on a fake PC: keys are queued first, RunProgram then either returns a
 * ProgramEnd or halts, and the tests read the outcome from the fake screen and files. HaltOf
 * catches a halt so that its exit code and report can be compared. The text and file helpers and
 * the run-time error report are tested directly.
 */
#include "app/program_flow.h"

#include <gtest/gtest.h>

#include <regex>

#include "app/config_file.h"
#include "input/key_codes.h"
#include "support/fake_pc.h"
#include "support/halt_of.h"

namespace zv {
namespace {

TEST(ProgramFlow, IntText) {
  EXPECT_EQ(IntText(0), "0");
  EXPECT_EQ(IntText(-5), "-5");
  EXPECT_EQ(IntText(32767), "32767");
  // Written as a subtraction because 2147483648 does not fit a 32-bit int, so the lowest value has
  // no plain int literal.
  EXPECT_EQ(IntText(-2147483647 - 1), "-2147483648");
}

TEST(ProgramFlow, UpperTextChangesOnlyLatinLetters) {
  EXPECT_EQ(UpperText("y"), "Y");
  EXPECT_EQ(UpperText("n"), "N");
  EXPECT_EQ(UpperText(""), "");
  // The backquote and the brace are the ASCII neighbours of a and z, so a range that is off by one
  // shows here.
  EXPECT_EQ(UpperText("c:\\doors az{`@\x81\x82"), "C:\\DOORS AZ{`@\x81\x82");
}

TEST(ProgramFlow, FileExistsNeedsReadingAndWriting) {
  test::FakeFiles files;
  files.AddFile("RW", "x");
  files.AddFile("RO", "x", 0444);
  files.AddDirectory("DIR");
  EXPECT_TRUE(FileExists(files, "RW"));
  EXPECT_FALSE(FileExists(files, "RO"));
  EXPECT_FALSE(FileExists(files, "DIR"));
  EXPECT_FALSE(FileExists(files, "MISSING"));
  EXPECT_FALSE(FileExists(files, ""));
  // RW passed above, so this failure comes from the close alone, and the handle must not be left
  // open by it.
  files.FailClose(101);
  EXPECT_FALSE(FileExists(files, "RW"));
  EXPECT_EQ(files.OpenHandles(), 0u);
}

TEST(ProgramFlow, RunWithoutAFileCreatesNoneAndEndsWithZero) {
  test::FakePc pc;
  pc.video.Put(1, 1, 'X', 0x4E);
  pc.video.Put(40, 12, 'Y', 0x1F);
  pc.keyboard.Type(kEscape, 0x01);
  const ProgramEnd end = RunProgram(pc.Services());
  EXPECT_EQ(end.code, 0);
  EXPECT_FALSE(end.saved);
  EXPECT_EQ(Config, ConfigRecord{});
  EXPECT_TRUE(pc.files.Paths().empty());
  // The screen ends cleared in the attribute found under the cursor at
  // start-up (blink cleared), the cursor home.
  EXPECT_EQ(pc.video.Char(40, 12), ' ');
  // This cell held 0x1F, so 0x4E here can only have come from the corner cell. Put counts from 1
  // and ReadCursor from 0: cell 1, 1 is row 0, column 0.
  EXPECT_EQ(pc.video.Attr(40, 12), 0x4E);
  EXPECT_EQ(pc.video.ReadCursor(0).row, 0);
  EXPECT_EQ(pc.video.ReadCursor(0).column, 0);
}

TEST(ProgramFlow, F10SavesAndSaysSo) {
  test::FakePc pc;
  pc.keyboard.Type(0, 0x44);  // F10
  const ProgramEnd end = RunProgram(pc.Services());
  EXPECT_EQ(end.code, 0);
  EXPECT_TRUE(end.saved);
  EXPECT_TRUE(pc.files.Contents("ZORVANE.CFG").has_value());
}

TEST(ProgramFlow, SavingOverAReadOnlyFileStopsWith5AndKeepsIt) {
  test::FakePc pc;
  pc.files.AddFile("ZORVANE.CFG", "X:\\\r\n1\r\n", 0444);
  pc.keyboard.Type(0, 0x44);  // F10
  const platform::ProgramHalt halt = test::HaltOf([&pc] { RunProgram(pc.Services()); });
  // The 1 is the second line of the file, loaded before the save halts.
  EXPECT_EQ(Config.GamesPerDay, 1) << "a read-only file is read";
  EXPECT_EQ(halt.ExitCode(), 5);
  EXPECT_TRUE(std::regex_match(halt.Report(),
                               std::regex("Runtime error 005 at [0-9A-F]{4}:[0-9A-F]{4}\\.\n")))
      << halt.Report();
  EXPECT_EQ(pc.files.Contents("ZORVANE.CFG"), "X:\\\r\n1\r\n");
}

TEST(RunErrorReport, ThreeDigitsAndALocationPerSite) {
  const auto here = platform::SourceSite::Current();
  const std::string report = platform::RunErrorReport(2, here);
  char offset[8];
  std::snprintf(offset, sizeof offset, ":%04X.", here.line);
  EXPECT_TRUE(
      std::regex_match(report, std::regex("Runtime error 002 at [0-9A-F]{4}:[0-9A-F]{4}\\.\n")));
  EXPECT_NE(report.find(offset), std::string::npos) << "the offset is the line";
  EXPECT_EQ(platform::RunErrorReport(2, here), report) << "stable";
  EXPECT_TRUE(platform::RunErrorReport(201, here).starts_with("Runtime error 201 at "));
  EXPECT_EQ(test::HaltOf([] { platform::RunError(106); }).ExitCode(), 106);
}

}  // namespace
}  // namespace zv
