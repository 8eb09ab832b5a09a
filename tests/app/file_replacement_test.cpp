#include "app/file_replacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "app/replacement_fixture.h"
#include "support/fake_files.h"
#include "support/halt_of.h"

namespace zv {
namespace {

using test::kName, test::kOtherName, test::kOld, test::kNew, test::SeenNow;

// The calls made since the first `from`.
std::vector<std::string> CallsSince(const test::FakeFiles& files, std::size_t from) {
  return {files.Calls().begin() + static_cast<std::ptrdiff_t>(from), files.Calls().end()};
}

// The save over what was there just before; false when it was refused as a
// change on disk.
bool Saved(test::FakeFiles& files, DiskIdentity seen, const std::string& bytes = kNew) {
  return ReplaceFile(files, kName, bytes, seen);
}

int ReplaceError(test::FakeFiles& files, const std::string& bytes = kNew) {
  const DiskIdentity seen = SeenNow(files);
  return test::ExitCodeOf([&] { EXPECT_TRUE(Saved(files, seen, bytes)); });
}

bool Renamed(const test::FakeFiles& files) {
  const auto& calls = files.Calls();
  return std::find(calls.begin(), calls.end(), "Rename") != calls.end();
}

TEST(FileReplacement, ReplacesTheFileKeepingItsPermissions) {
  test::FakeFiles files;
  files.AddFile(kName, kOld, 0640);
  EXPECT_EQ(ReplaceError(files), 0);
  EXPECT_EQ(files.Contents(kName), kNew);
  EXPECT_EQ(files.Permissions(kName), 0640u);
  EXPECT_EQ(files.Paths(), std::vector<std::string>{kName});
  EXPECT_TRUE(Renamed(files));
}

TEST(FileReplacement, CreatesAMissingFile) {
  test::FakeFiles files;
  EXPECT_EQ(ReplaceError(files), 0);
  EXPECT_EQ(files.Contents(kName), kNew);

  test::FakeFiles protected_directory;
  protected_directory.ProtectDirectory(".");
  EXPECT_EQ(ReplaceError(protected_directory), 5);
  EXPECT_TRUE(protected_directory.Paths().empty());
}

TEST(FileReplacement, WhatIsNoWritableFileStopsWith5Untouched) {
  const struct {
    const char* what;
    void (*add)(test::FakeFiles&);
  } cases[] = {
      {"read-only file", [](test::FakeFiles& f) { f.AddFile(kName, kOld, 0444); }},
      {"directory", [](test::FakeFiles& f) { f.AddDirectory(kName); }},
      {"FIFO, device or socket", [](test::FakeFiles& f) { f.AddDevice(kName); }},
      {"link to a device",
       [](test::FakeFiles& f) {
         f.AddDirectory("dev");
         f.AddDevice("dev/null");
         f.AddLink(kName, "dev/null");
       }},
  };
  for (const auto& c : cases) {
    test::FakeFiles files;
    c.add(files);
    const auto before = files.Paths();
    const auto old_contents = files.Contents(kName);
    const DiskIdentity seen = SeenNow(files);
    const std::size_t looked = files.Calls().size();
    EXPECT_EQ(test::ExitCodeOf([&] { Saved(files, seen); }), 5) << c.what;
    EXPECT_EQ(files.Paths(), before) << c.what;
    EXPECT_EQ(files.Contents(kName), old_contents) << c.what;
    EXPECT_EQ(CallsSince(files, looked), (std::vector<std::string>{"ResolveLinks", "Inspect"}))
        << c.what;
  }
}

// The rename is kept where the new file can be all the old one was;
// otherwise the file is rewritten where it is. Either way the file keeps
// its owner, group, mode, names and access list.
TEST(FileReplacement, TheFileStaysWhatItWas) {
  const struct {
    const char* what;
    void (*set_up)(test::FakeFiles&);
    bool renamed;
  } cases[] = {
      {"own file", [](test::FakeFiles&) {}, true},
      {"another user's file saved by root",
       [](test::FakeFiles& f) {
         f.SetOwnerOf(kName, 2000, 3000);
         f.RunAs(0, 0);
       },
       true},
      {"hard link", [](test::FakeFiles& f) { f.AddHardLink(kOtherName, kName); }, false},
      {"directory refuses new files", [](test::FakeFiles& f) { f.ProtectDirectory("."); }, false},
      {"another user's file", [](test::FakeFiles& f) { f.SetOwnerOf(kName, 2000, 2000); }, false},
      {"own file in a group not the user's",
       [](test::FakeFiles& f) { f.SetOwnerOf(kName, test::FakeFiles::kUser, 3000); }, false},
      {"access list", [](test::FakeFiles& f) { f.GiveAccessList(kName); }, false},
  };
  for (const auto& c : cases) {
    test::FakeFiles files;
    files.AddFile(kName, kOld, 0660);
    c.set_up(files);
    platform::FileFacts before;
    ASSERT_EQ(files.Inspect(kName, before), 0);
    const auto paths = files.Paths();

    EXPECT_EQ(ReplaceError(files), 0) << c.what;
    EXPECT_EQ(Renamed(files), c.renamed) << c.what;
    platform::FileFacts after;
    ASSERT_EQ(files.Inspect(kName, after), 0);
    EXPECT_EQ(files.Contents(kName), kNew) << c.what;
    EXPECT_EQ(after.owner, before.owner) << c.what;
    EXPECT_EQ(after.group, before.group) << c.what;
    EXPECT_EQ(after.permissions, 0660u) << c.what;
    EXPECT_EQ(after.links, before.links) << c.what;
    EXPECT_EQ(after.has_access_list, before.has_access_list) << c.what;
    EXPECT_EQ(files.Paths(), paths) << c.what << ": no stray file";
    if (before.links == 2) {
      EXPECT_EQ(files.Contents(kOtherName), kNew) << "both names in step";
    }
  }
}

// Each step of a save fails in turn, once. The table lists every call a
// save makes, in order: the error injected there, the one reported, and
// whether the file then holds the old bytes or the new.
enum class After { kOldBytes, kNewBytes, kNewAndALeftover };
struct Step {
  const char* call;
  int injected, reported;
  After after;
};

// Where the name leads and whether it is still what was read: nothing is
// written yet.
std::vector<Step> LookSteps() {
  return {{"ResolveLinks", 3, 3, After::kOldBytes},
          {"Inspect", 5, 5, After::kOldBytes},
          // The file's directory, held to the end of the save.
          {"HoldDirectory", 3, 3, After::kOldBytes},
          {"Open", 4, 4, After::kOldBytes},
          // What a new file must keep of it, from the open file itself.
          {"InspectOpen", 100, 100, After::kOldBytes},
          {"Identify", 100, 100, After::kOldBytes},
          {"Read", 100, 100, After::kOldBytes},
          {"Read", 100, 100, After::kOldBytes},
          // The directory still the one the program started in.
          {"Inspect", 5, 5, After::kOldBytes}};
}

std::vector<Step> InPlaceSteps() {
  return {{"Reserve", 101, 101, After::kOldBytes},
          {"Rewind", 101, 101, After::kOldBytes},
          {"Write", 101, 101, After::kOldBytes},
          {"Truncate", 101, 101, After::kOldBytes},
          {"Sync", 101, 101, After::kOldBytes},
          // Not knowing what was written puts the old bytes back too.
          {"Identify", 100, 100, After::kOldBytes},
          // The new bytes are on the disk by then.
          {"Close", 101, 101, After::kNewBytes}};
}

std::vector<Step> Then(std::vector<Step> first, const std::vector<Step>& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

struct Scenario {
  const char* what;
  void (*set_up)(test::FakeFiles&);
  std::vector<Step> steps;
};

const Scenario kScenarios[] = {
    {"by rename", [](test::FakeFiles&) {},
     Then(LookSteps(), {{"CreateNew", 4, 4, After::kOldBytes},
                        // Not given the rest of the old file's access: rewritten in place
                        // instead.
                        {"CopyAccess", 5, 0, After::kNewBytes},
                        {"Write", 101, 101, After::kOldBytes},
                        {"Sync", 101, 101, After::kOldBytes},
                        // What was written, for the next save to go over.
                        {"Identify", 100, 100, After::kOldBytes},
                        // Nor its owner: the same.
                        {"SetOwner", 5, 0, After::kNewBytes},
                        {"SetPermissions", 5, 5, After::kOldBytes},
                        {"Rename", 5, 5, After::kOldBytes},
                        // The new file, held until it had the name, let go of.
                        {"Close", 152, 152, After::kNewBytes},
                        // The rename has happened; whether it is on the disk is not known.
                        {"SyncDirectory", 101, 101, After::kNewBytes},
                        // The old file, only read through, let go of.
                        {"Close", 101, 0, After::kNewBytes}})},
    {"in place for a hard link", [](test::FakeFiles& f) { f.AddHardLink(kOtherName, kName); },
     Then(LookSteps(), InPlaceSteps())},
    {"in place where the directory refuses new files",
     [](test::FakeFiles& f) { f.ProtectDirectory("."); },
     Then(Then(LookSteps(), {{"CreateNew", 4, 4, After::kOldBytes},
                             // Not knowing whether the name is free, or whether the directory
                             // takes new files, ends the tries.
                             {"Inspect", 5, 0, After::kNewBytes},
                             {"Inspect", 5, 0, After::kNewBytes}}),
          InPlaceSteps())},
    {"in place for another user's file",
     [](test::FakeFiles& f) { f.SetOwnerOf(kName, 2000, 2000); },
     Then(Then(LookSteps(), {{"CreateNew", 4, 4, After::kOldBytes},
                             {"CopyAccess", 5, 0, After::kNewBytes},
                             {"Write", 101, 101, After::kOldBytes},
                             {"Sync", 101, 101, After::kOldBytes},
                             {"Identify", 100, 100, After::kOldBytes},
                             {"SetOwner", 4, 0, After::kNewBytes},
                             // Letting go of the unused new file cannot stop the save; it
                             // is removed while still held.
                             {"Remove", 5, 0, After::kNewAndALeftover},
                             {"Close", 101, 0, After::kNewBytes}}),
          InPlaceSteps())},
};

TEST(FileReplacement, EachStepFailingStopsWithItsErrorAndKeepsTheFile) {
  for (const Scenario& scenario : kScenarios) {
    test::FakeFiles clean;
    clean.AddFile(kName, kOld);
    scenario.set_up(clean);
    const DiskIdentity seen_clean = SeenNow(clean);
    const std::size_t looked = clean.Calls().size();
    ASSERT_TRUE(Saved(clean, seen_clean)) << scenario.what;
    std::vector<std::string> calls;
    for (const Step& step : scenario.steps) calls.push_back(step.call);
    ASSERT_EQ(CallsSince(clean, looked), calls) << scenario.what;

    for (std::size_t at = 0; at < scenario.steps.size(); ++at) {
      const Step& step = scenario.steps[at];
      const std::string what = std::string(scenario.what) + ", call " + std::to_string(at + 1) +
                               " " + step.call + " fails";
      test::FakeFiles files;
      files.AddFile(kName, kOld);
      scenario.set_up(files);
      const auto paths = files.Paths();
      const DiskIdentity seen = SeenNow(files);
      files.FailCall(at + 1, step.injected);
      const auto save = [&] { Saved(files, seen); };
      if (step.reported == 0) {
        EXPECT_EQ(test::ExitCodeOf(save), 0) << what;
      } else {
        const platform::ProgramHalt halt = test::HaltOf(save);
        char expected[32];
        std::snprintf(expected, sizeof expected, "Runtime error %03d at ", step.reported);
        EXPECT_EQ(halt.ExitCode(), step.reported) << what;
        EXPECT_TRUE(halt.Report().starts_with(expected)) << what << ": " << halt.Report();
      }
      EXPECT_EQ(files.Contents(kName), step.after == After::kOldBytes ? kOld : kNew) << what;
      if (step.after == After::kNewAndALeftover) {
        EXPECT_EQ(files.Paths().size(), paths.size() + 1) << what;
      } else {
        EXPECT_EQ(files.Paths(), paths) << what << ": no stray file";
      }
      EXPECT_EQ(files.OpenHandles(), 0u) << what;
    }
  }
}

// A disk that fills at any byte: by rename the new file never takes the
// name; in place the room is asked for before the first byte changes.
TEST(FileReplacement, AFullDiskAtAnyByteKeepsTheOldFile) {
  for (const bool in_place : {false, true}) {
    for (std::size_t room = 0; room < kNew.size() - kOld.size(); ++room) {
      test::FakeFiles files;
      files.AddFile(kName, kOld);
      if (in_place) files.AddHardLink(kOtherName, kName);
      files.LimitSpace(room);
      EXPECT_EQ(ReplaceError(files), 101) << in_place << room;
      EXPECT_EQ(files.Contents(kName), kOld) << in_place << room;
      EXPECT_EQ(files.Paths().size(), in_place ? 2u : 1u) << in_place << room;
    }
  }
  test::FakeFiles shrinking;
  shrinking.AddFile(kName, kNew + kNew);
  shrinking.AddHardLink(kOtherName, kName);
  shrinking.LimitSpace(0);
  EXPECT_EQ(ReplaceError(shrinking), 0) << "in place, fewer bytes need no room";
  EXPECT_EQ(shrinking.Contents(kOtherName), kNew);
}

// A disk that keeps failing: putting the old bytes back fails too, and the
// first failure is the one reported.
TEST(FileReplacement, InPlaceOnADyingDiskReportsTheFirstFailure) {
  test::FakeFiles files;
  files.AddFile(kName, kOld);
  files.AddHardLink(kOtherName, kName);
  files.FailSync(101);
  files.FailClose(152);
  EXPECT_EQ(ReplaceError(files), 101);
  EXPECT_EQ(files.OpenHandles(), 0u);
  EXPECT_EQ(files.Paths().size(), 2u);
}

TEST(FileReplacement, AFileThisUserMayNotWriteStopsWith5BeforeWriting) {
  const struct {
    const char* what;
    void (*make)(test::FakeFiles&);
    const char* detail;
  } cases[] = {
      {"read-only", [](test::FakeFiles& f) { f.AddFile(kName, kOld, 0444); },
       "cannot write ZORVANE.CFG: the file is read-only; the file on disk is unchanged"},
      {"another's to write", [](test::FakeFiles& f) { f.AddFile(kName, kOld, 0464); },
       "cannot write ZORVANE.CFG: Permission denied; the file on disk is unchanged"},
      {"directory", [](test::FakeFiles& f) { f.AddDirectory(kName); },
       "cannot write ZORVANE.CFG: it is not a regular file; the file on disk is unchanged"},
  };
  for (const auto& c : cases) {
    test::FakeFiles files;
    c.make(files);
    const DiskIdentity seen = SeenNow(files);
    const platform::ProgramHalt halt = test::HaltOf([&] { Saved(files, seen); });
    EXPECT_EQ(halt.ExitCode(), 5) << c.what;
    EXPECT_EQ(halt.Detail(), c.detail) << c.what;
    EXPECT_EQ(files.Paths(), std::vector<std::string>{kName}) << c.what;
    EXPECT_NE(files.Contents(kName), kNew) << c.what;
  }
}

// The new file is held open until it has the name, so a close that fails
// comes after the rename: the new contents are there, and the words say to
// look.
TEST(FileReplacement, FailuresPartWayLeaveTheOldFileAndNoStrayFileAndSayWhy) {
  const struct {
    const char* what;
    void (*arm)(test::FakeFiles&);
    int error;
    const char* reason;
    bool renamed = false;
  } cases[] = {
      {"disk full mid-write", [](test::FakeFiles& f) { f.LimitSpace(4); }, 101,
       "No space left on device"},
      {"disk full at once", [](test::FakeFiles& f) { f.LimitSpace(0); }, 101,
       "No space left on device"},
      {"sync fails", [](test::FakeFiles& f) { f.FailSync(101); }, 101, "No space left on device"},
      {"close fails", [](test::FakeFiles& f) { f.FailClose(101); }, 101, "No space left on device",
       true},
      {"disk full, then the close fails too: the first reason",
       [](test::FakeFiles& f) {
         f.LimitSpace(4);
         f.FailClose(152);
       },
       101, "No space left on device"},
      {"critical disk error", [](test::FakeFiles& f) { f.FailClose(152); }, 152,
       "Input/output error", true},
      {"rename fails", [](test::FakeFiles& f) { f.FailRename(5); }, 5, "Permission denied"},
      {"create fails", [](test::FakeFiles& f) { f.FailOpen(4); }, 4, "Too many open files"},
  };
  for (const auto& c : cases) {
    test::FakeFiles files;
    files.AddFile(kName, kOld);
    const DiskIdentity seen = SeenNow(files);
    c.arm(files);
    const platform::ProgramHalt halt = test::HaltOf([&] { Saved(files, seen); });
    EXPECT_EQ(halt.ExitCode(), c.error) << c.what;
    EXPECT_EQ(halt.Detail(), std::string("cannot write ZORVANE.CFG: ") + c.reason +
                                 (c.renamed ? "; check what the file on disk holds now"
                                            : "; the file on disk is unchanged"))
        << c.what;
    EXPECT_EQ(files.Contents(kName), c.renamed ? kNew : kOld) << c.what;
    EXPECT_EQ(files.Paths(), std::vector<std::string>{kName}) << c.what;
    EXPECT_EQ(files.OpenHandles(), 0u) << c.what;
  }
}

TEST(FileReplacement, ADirectoryThatDoesNotSyncIsToldAsSavedButNotSafe) {
  test::FakeFiles files;
  files.AddFile(kName, kOld);
  files.FailSyncDirectory(101);
  const DiskIdentity seen = SeenNow(files);
  const platform::ProgramHalt halt = test::HaltOf([&] { Saved(files, seen); });
  EXPECT_EQ(halt.ExitCode(), 101);
  EXPECT_EQ(halt.Detail(),
            "ZORVANE.CFG is saved, but its directory did not reach the disk: No space left on "
            "device; the new contents may be lost if the system stops now");
  EXPECT_EQ(files.Contents(kName), kNew);
}

TEST(FileReplacement, ALinkStaysAndItsTargetIsReplaced) {
  test::FakeFiles files;
  files.AddDirectory("shared");
  files.AddFile("shared/zorvane.cfg", kOld, 0600);
  files.AddLink(kName, "shared/zorvane.cfg");
  EXPECT_EQ(ReplaceError(files), 0);
  EXPECT_EQ(files.Contents("shared/zorvane.cfg"), kNew);
  EXPECT_EQ(files.Permissions("shared/zorvane.cfg"), 0600u);
  EXPECT_EQ(files.Contents(kName), std::nullopt) << "still a link";
  EXPECT_EQ(files.Paths().size(), 3u);
}

// A ZORVANE.CFG.new this program left when it was stopped is removed and
// its name used; any other is left alone and the next name taken.
TEST(FileReplacement, OnlyALeftoverOfOursIsRemoved) {
  const std::string leftover = std::string(kName) + ".new";
  const struct {
    const char* what;
    void (*set_up)(test::FakeFiles&);
    bool kept;
  } cases[] = {
      {"ours", [](test::FakeFiles&) {}, false},
      {"another user's",
       [](test::FakeFiles& f) { f.SetOwnerOf(std::string(kName) + ".new", 2000, 2000); }, true},
      {"with another name",
       [](test::FakeFiles& f) { f.AddHardLink("KEEP.ME", std::string(kName) + ".new"); }, true},
      {"held by another save in the making",
       [](test::FakeFiles& f) { f.HoldAsAnotherSave(std::string(kName) + ".new"); }, true},
  };
  for (const auto& c : cases) {
    test::FakeFiles files;
    files.AddFile(kName, kOld);
    files.AddFile(leftover, "LEFTOVER");
    c.set_up(files);
    EXPECT_EQ(ReplaceError(files), 0) << c.what;
    EXPECT_EQ(files.Contents(kName), kNew) << c.what;
    EXPECT_EQ(files.Contents(leftover),
              c.kept ? std::optional<std::string>("LEFTOVER") : std::nullopt)
        << c.what;
    EXPECT_EQ(files.Contents(leftover + "1"), std::nullopt) << c.what << ": renamed away";
  }
}

}  // namespace
}  // namespace zv
