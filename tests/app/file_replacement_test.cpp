#include "app/file_replacement.h"

#include <gtest/gtest.h>

#include "support/fake_files.h"
#include "support/halt_of.h"

namespace zv {
namespace {

constexpr char kName[] = "ZORVANE.CFG";
const std::string kOld = "OLD\r\n";
const std::string kNew = "NEW CONTENTS\r\n";

int ReplaceError(fake::FakeFiles& files) {
  return fake::ExitCodeOf([&] { ReplaceFile(files, kName, kNew); });
}

TEST(FileReplacement, ReplacesTheFileKeepingItsPermissions) {
  fake::FakeFiles files;
  files.AddFile(kName, kOld, 0640);
  EXPECT_EQ(ReplaceError(files), 0);
  EXPECT_EQ(files.Contents(kName), kNew);
  EXPECT_EQ(files.Permissions(kName), 0640u);
  EXPECT_EQ(files.Paths(), std::vector<std::string>{kName});
}

TEST(FileReplacement, CreatesAMissingFile) {
  fake::FakeFiles files;
  EXPECT_EQ(ReplaceError(files), 0);
  EXPECT_EQ(files.Contents(kName), kNew);
}

TEST(FileReplacement, AFileThisUserMayNotWriteStopsWith5BeforeWriting) {
  const struct {
    const char* what;
    void (*make)(fake::FakeFiles&);
    const char* detail;
  } cases[] = {
      {"read-only", [](fake::FakeFiles& f) { f.AddFile(kName, kOld, 0444); },
       "cannot write ZORVANE.CFG: the file is read-only; the file on disk is unchanged"},
      {"another's to write", [](fake::FakeFiles& f) { f.AddFile(kName, kOld, 0464); },
       "cannot write ZORVANE.CFG: Permission denied; the file on disk is unchanged"},
      {"directory", [](fake::FakeFiles& f) { f.AddDirectory(kName); },
       "cannot write ZORVANE.CFG: it is a directory, not a regular file; the file on disk is "
       "unchanged"},
  };
  for (const auto& c : cases) {
    fake::FakeFiles files;
    c.make(files);
    const platform::ProgramHalt halt = fake::HaltOf([&] { ReplaceFile(files, kName, kNew); });
    EXPECT_EQ(halt.ExitCode(), 5) << c.what;
    EXPECT_EQ(halt.Detail(), c.detail) << c.what;
    EXPECT_EQ(files.Paths(), std::vector<std::string>{kName}) << c.what;
    EXPECT_NE(files.Contents(kName), kNew) << c.what;
  }
}

TEST(FileReplacement, FailuresPartWayLeaveTheOldFileAndNoStrayFileAndSayWhy) {
  const struct {
    const char* what;
    void (*arm)(fake::FakeFiles&);
    int error;
    const char* reason;
  } cases[] = {
      {"disk full mid-write", [](fake::FakeFiles& f) { f.LimitSpace(4); }, 101,
       "No space left on device"},
      {"disk full at once", [](fake::FakeFiles& f) { f.LimitSpace(0); }, 101,
       "No space left on device"},
      {"sync fails", [](fake::FakeFiles& f) { f.FailSync(101); }, 101, "No space left on device"},
      {"close fails", [](fake::FakeFiles& f) { f.FailClose(101); }, 101, "No space left on device"},
      {"disk full, then the close fails too: the first reason",
       [](fake::FakeFiles& f) {
         f.LimitSpace(4);
         f.FailClose(152);
       },
       101, "No space left on device"},
      {"critical disk error", [](fake::FakeFiles& f) { f.FailClose(152); }, 152,
       "Input/output error"},
      {"rename fails", [](fake::FakeFiles& f) { f.FailRename(5); }, 5, "Permission denied"},
      {"create fails", [](fake::FakeFiles& f) { f.FailOpen(4); }, 4, "Too many open files"},
  };
  for (const auto& c : cases) {
    fake::FakeFiles files;
    files.AddFile(kName, kOld);
    c.arm(files);
    const platform::ProgramHalt halt = fake::HaltOf([&] { ReplaceFile(files, kName, kNew); });
    EXPECT_EQ(halt.ExitCode(), c.error) << c.what;
    EXPECT_EQ(halt.Detail(), std::string("cannot write ZORVANE.CFG: ") + c.reason +
                                 "; the file on disk is unchanged")
        << c.what;
    EXPECT_EQ(files.Contents(kName), kOld) << c.what;
    EXPECT_EQ(files.Paths(), std::vector<std::string>{kName}) << c.what;
    EXPECT_EQ(files.OpenHandles(), 0u) << c.what;
  }
}

TEST(FileReplacement, ADirectoryThatDoesNotSyncIsToldAsSavedButNotSafe) {
  fake::FakeFiles files;
  files.AddFile(kName, kOld);
  files.FailSyncDirectory(101);
  const platform::ProgramHalt halt = fake::HaltOf([&] { ReplaceFile(files, kName, kNew); });
  EXPECT_EQ(halt.ExitCode(), 101);
  EXPECT_EQ(halt.Detail(),
            "ZORVANE.CFG is saved, but its directory did not reach the disk: No space left on "
            "device; the new contents may be lost if the system stops now");
  EXPECT_EQ(files.Contents(kName), kNew);
}

TEST(FileReplacement, ALinkStaysAndItsTargetIsReplaced) {
  fake::FakeFiles files;
  files.AddDirectory("shared");
  files.AddFile("shared/zorvane.cfg", kOld, 0600);
  files.AddLink(kName, "shared/zorvane.cfg");
  EXPECT_EQ(ReplaceError(files), 0);
  EXPECT_EQ(files.Contents("shared/zorvane.cfg"), kNew);
  EXPECT_EQ(files.Permissions("shared/zorvane.cfg"), 0600u);
  EXPECT_EQ(files.Contents(kName), std::nullopt) << "still a link";
  EXPECT_EQ(files.Paths().size(), 3u);
}

TEST(FileReplacement, ALeftoverFromAnEarlierRunIsKept) {
  fake::FakeFiles files;
  files.AddFile(kName, kOld);
  files.AddFile(std::string(kName) + ".new", "LEFTOVER");
  EXPECT_EQ(ReplaceError(files), 0);
  EXPECT_EQ(files.Contents(kName), kNew);
  EXPECT_EQ(files.Contents(std::string(kName) + ".new"), "LEFTOVER");
}

}  // namespace
}  // namespace zv
