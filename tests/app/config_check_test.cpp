/*
 * Runs CheckConfig on files held in memory and compares the exit code, the output and the message
 * it returns. The cases are a readable file with odd bytes, a name that cannot be loaded, and a
 * file whose contents stop the load.
 */
#include "app/config_check.h"

#include <gtest/gtest.h>

#include "support/fake_files.h"

namespace zv {
namespace {

constexpr char kName[] = "ZORVANE.CFG";

// The file ends after its eighth line, so the ninth value, the keep-log flag, is expected as \x1A.
TEST(ConfigCheck, ShowsBytesThatAreNoTextAsHex) {
  test::FakeFiles files;
  files.AddFile(kName, "C:\\A\nB\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n\x82Z\r\n");
  const Outcome outcome = CheckConfig(files, kName, {});
  EXPECT_EQ(outcome.code, 0);
  EXPECT_EQ(outcome.output,
            "Path to drop file: C:\\A\\x0AB\n"
            "Games per day: 1\n"
            "maX games per day: 2\n"
            "Number of Rounds: 3\n"
            "Number of Make-up days: 4\n"
            "Primary Color: 5\n"
            "Card Back color: 6\n"
            "Card back mEssage: \\x82Z\n"
            "Keep Log file?: \\x1A\n");
  // The one bare LF within the path is enough for this finding, which goes to the message and
  // leaves the code at 0.
  EXPECT_EQ(outcome.message,
            "zorvcfg: ZORVANE.CFG has line ends of LF alone: it reads as one line\n");
}

TEST(ConfigCheck, AFileTheEditorWouldNotLoadIsSaidAsSuch) {
  const struct {
    const char* what;
    void (*make)(test::FakeFiles&);
    const char* output;
  } cases[] = {
      {"none", [](test::FakeFiles&) {},
       "no ZORVANE.CFG; the editor would start with the defaults\n"},
      {"directory", [](test::FakeFiles& f) { f.AddDirectory(kName); },
       "ZORVANE.CFG does not open for reading and writing (Is a directory); the editor would "
       "start with the defaults\n"},
  };
  // Fresh files for each case, so that nothing made for one is there for the next.
  for (const auto& c : cases) {
    test::FakeFiles files;
    c.make(files);
    const Outcome outcome = CheckConfig(files, kName, {});
    EXPECT_EQ(outcome.code, 0) << c.what;
    EXPECT_EQ(outcome.output, c.output) << c.what;
    EXPECT_EQ(outcome.message, "") << c.what;
  }
}

TEST(ConfigCheck, AFileThatStopsTheEditorGivesThePlainLineAndTheNumber) {
  test::FakeFiles files;
  files.AddFile(kName, "P\r\n2\r\n70000\r\n");
  const Outcome outcome = CheckConfig(files, kName, {});
  EXPECT_EQ(outcome.code, 201);
  // Empty although the first two lines are good: no partial listing comes out.
  EXPECT_EQ(outcome.output, "");
  EXPECT_EQ(outcome.message, "zorvcfg: ZORVANE.CFG line 3: 70000 is outside -32768..32767\n");
  EXPECT_EQ(files.Contents(kName), "P\r\n2\r\n70000\r\n");
  // The failing way out must close its handles too.
  EXPECT_EQ(files.OpenHandles(), 0u);
}

}  // namespace
}  // namespace zv
