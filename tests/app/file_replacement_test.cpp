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

TEST(FileReplacement, ReadOnlyFileOrDirectoryStopsWith5BeforeWriting) {
  fake::FakeFiles files;
  files.AddFile(kName, kOld, 0444);
  EXPECT_EQ(ReplaceError(files), 5);
  EXPECT_EQ(files.Contents(kName), kOld);
  EXPECT_EQ(files.Paths(), std::vector<std::string>{kName});

  fake::FakeFiles with_directory;
  with_directory.AddDirectory(kName);
  EXPECT_EQ(ReplaceError(with_directory), 5);
  EXPECT_EQ(with_directory.Paths(), std::vector<std::string>{kName});
}

TEST(FileReplacement, FailuresPartWayLeaveTheOldFileAndNoStrayFile) {
  const struct {
    const char* what;
    void (*arm)(fake::FakeFiles&);
    int error;
  } cases[] = {
      {"disk full mid-write", [](fake::FakeFiles& f) { f.LimitSpace(4); }, 101},
      {"disk full at once", [](fake::FakeFiles& f) { f.LimitSpace(0); }, 101},
      {"sync fails", [](fake::FakeFiles& f) { f.FailSync(101); }, 101},
      {"close fails", [](fake::FakeFiles& f) { f.FailClose(101); }, 101},
      {"critical disk error", [](fake::FakeFiles& f) { f.FailClose(152); }, 152},
      {"rename fails", [](fake::FakeFiles& f) { f.FailRename(5); }, 5},
      {"create fails", [](fake::FakeFiles& f) { f.FailOpen(4); }, 4},
  };
  for (const auto& c : cases) {
    fake::FakeFiles files;
    files.AddFile(kName, kOld);
    c.arm(files);
    EXPECT_EQ(ReplaceError(files), c.error) << c.what;
    EXPECT_EQ(files.Contents(kName), kOld) << c.what;
    EXPECT_EQ(files.Paths(), std::vector<std::string>{kName}) << c.what;
    EXPECT_EQ(files.OpenHandles(), 0u) << c.what;
  }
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
