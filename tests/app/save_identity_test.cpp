// A save writes over only what was read: another writer's change since is
// refused once and overwritten by the save made again; links are followed
// only as the shared-directory rule allows; a kill at any call leaves a file
// that reads as the old settings or the new.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/config_file.h"
#include "app/file_replacement.h"
#include "app/replacement_fixture.h"
#include "support/fake_files.h"
#include "support/halt_of.h"

namespace zv {
namespace {

using test::kName, test::kOtherName, test::kOld, test::kNew, test::SeenNow;
const std::string kTheirs = "THEIRS\r\n";

// Another writer's change between the look and the save, over both ways of
// saving: the first save writes nothing, the second overwrites.
TEST(SaveIdentity, AChangeOnDiskIsRefusedOnceThenOverwritten) {
  const struct {
    const char* what;
    bool file_at_first;
    std::function<void(test::FakeFiles&)> change;
  } cases[] = {
      {"rewritten in place", true, [](test::FakeFiles& f) { f.Rewrite(kName, kTheirs); }},
      {"replaced by rename, the same bytes", true,
       [](test::FakeFiles& f) { f.AddFile(kName, kOld); }},
      {"appeared", false, [](test::FakeFiles& f) { f.AddFile(kName, kTheirs); }},
      {"vanished", true, [](test::FakeFiles& f) { static_cast<void>(f.Remove(kName)); }},
      {"now a link elsewhere", true,
       [](test::FakeFiles& f) {
         f.AddFile("OTHER.CFG", kOld);
         f.AddLink(kName, "OTHER.CFG");
       }},
  };
  for (const auto& c : cases) {
    for (const bool in_place : {false, true}) {
      const std::string what = std::string(c.what) + (in_place ? ", in place" : ", by rename");
      if (in_place && !c.file_at_first) continue;  // nothing to rewrite
      test::FakeFiles files;
      if (c.file_at_first) files.AddFile(kName, kOld);
      if (in_place) files.AddHardLink(kOtherName, kName);
      DiskIdentity seen = SeenNow(files);
      c.change(files);
      const auto before = files.Contents(kName);
      EXPECT_EQ(test::ExitCodeOf([&] { EXPECT_FALSE(ReplaceFile(files, kName, kNew, seen)); }), 0)
          << what;
      EXPECT_EQ(files.Contents(kName), before) << what << ": nothing written";
      EXPECT_EQ(files.OpenHandles(), 0u) << what;
      EXPECT_EQ(test::ExitCodeOf([&] { EXPECT_TRUE(ReplaceFile(files, kName, kNew, seen)); }), 0)
          << what;
      std::string end;
      ASSERT_EQ(files.ResolveLinks(kName, end), 0);
      EXPECT_EQ(files.Contents(end), kNew) << what << ": the second save overwrites";
    }
  }
}

// The same bytes written again is no change: saved at once.
TEST(SaveIdentity, TheSameBytesWrittenAgainAreNoChange) {
  test::FakeFiles files;
  files.AddFile(kName, kOld);
  DiskIdentity seen = SeenNow(files);
  files.Rewrite(kName, kOld);
  DiskIdentity now = SeenNow(files);
  EXPECT_EQ(Compare(seen, now), DiskState::kSame);
  EXPECT_EQ(Compare(seen, seen), DiskState::kUnchanged);
  EXPECT_TRUE(ReplaceFile(files, kName, kNew, seen));
  EXPECT_EQ(files.Contents(kName), kNew);
}

// What a caller without the editor meets: a save over the file as it was
// read, or over the same bytes written again, goes ahead; over other bytes
// or where the file has gone it is refused and writes nothing.
TEST(SaveIdentity, TheConfigSaveGoesAheadOnlyOverWhatWasRead) {
  const struct {
    const char* what;
    void (*change)(test::FakeFiles&);
    bool saved;
  } cases[] = {
      {"untouched", [](test::FakeFiles&) {}, true},
      {"the same bytes again", [](test::FakeFiles& f) { f.Rewrite(kName, kOld); }, true},
      {"other bytes", [](test::FakeFiles& f) { f.Rewrite(kName, kTheirs); }, false},
      {"gone", [](test::FakeFiles& f) { static_cast<void>(f.Remove(kName)); }, false},
  };
  for (const auto& c : cases) {
    test::FakeFiles files;
    files.AddFile(kName, kOld);
    const ConfigFileBinding binding(files, kName);
    LoadConfig();
    c.change(files);
    const auto before = files.Contents(kName);
    EXPECT_EQ(SaveConfig(TextsOf(Config)), c.saved) << c.what;
    if (!c.saved) {
      EXPECT_EQ(files.Contents(kName), before) << c.what;
    }
  }
}

// A save remembers what it wrote without reading it back, over both ways
// of saving: the file is opened once, to compare; a save after it goes
// ahead at once, and another writer's change after that is refused once.
TEST(SaveIdentity, ASaveRemembersWhatItWroteWithoutReadingItBack) {
  for (const bool in_place : {false, true}) {
    test::FakeFiles files;
    files.AddFile(kName, kOld);
    if (in_place) files.AddHardLink(kOtherName, kName);
    const ConfigFileBinding binding(files, kName);
    LoadConfig();
    const std::size_t loaded = files.Calls().size();
    ASSERT_TRUE(SaveConfig(TextsOf(Config))) << in_place;
    EXPECT_EQ(std::count(files.Calls().begin() + static_cast<std::ptrdiff_t>(loaded),
                         files.Calls().end(), "Open"),
              1)
        << in_place;
    EXPECT_TRUE(SaveConfig(TextsOf(Config))) << in_place;
    files.Rewrite(kName, kTheirs);
    EXPECT_FALSE(SaveConfig(TextsOf(Config))) << in_place;
    EXPECT_EQ(files.Contents(kName), kTheirs) << in_place;
    EXPECT_TRUE(SaveConfig(TextsOf(Config))) << in_place;
  }
}

// The directory the editor started in renamed away and another made at its
// old path: the door would read the new one, so nothing is saved.
TEST(SaveIdentity, AMovedDirectoryIsToldAsMoved) {
  for (const bool in_place : {false, true}) {
    test::FakeFiles files;
    files.AddFile(kName, kOld);
    if (in_place) files.AddHardLink(kOtherName, kName);
    DiskIdentity seen = SeenNow(files);
    files.MoveCurrentDirectory();
    const platform::ProgramHalt halt =
        test::HaltOf([&] { static_cast<void>(ReplaceFile(files, kName, kNew, seen)); });
    EXPECT_EQ(halt.ExitCode(), 3);
    EXPECT_EQ(halt.Detail(),
              "cannot write ZORVANE.CFG: its directory was moved or replaced since it was read; "
              "nothing was saved");
    EXPECT_EQ(files.Contents(kName), kOld);
    EXPECT_EQ(files.OpenHandles(), 0u);
  }
}

// In a sticky directory everyone may write, only links of this user's or
// the directory owner's are followed; a link to nothing only when it is
// this user's. Refused, the target stays untouched and nothing is made.
TEST(SaveIdentity, LinksInASharedDirectoryFollowTheProtectedLinksRule) {
  constexpr uint32_t kRoot = 0, kDoorUser = 4242, kStranger = 4343;
  const char* kOthers =
      "cannot write ZORVANE.CFG: it is a link owned by another user in a shared "
      "directory; the file on disk is unchanged";
  const char* kDangling =
      "cannot write ZORVANE.CFG: it is a link to a missing file, owned by "
      "another user; the file on disk is unchanged";
  const struct {
    const char* what;
    uint32_t link_owner;
    bool target_exists;
    const char* refusal;  // nullptr: followed
  } cases[] = {
      {"the user's own link", kRoot, true, nullptr},
      {"the directory owner's link", kDoorUser, true, nullptr},
      {"a stranger's link", kStranger, true, kOthers},
      {"the user's own link to nothing", kRoot, false, nullptr},
      {"the directory owner's link to nothing", kDoorUser, false, kDangling},
  };
  for (const auto& c : cases) {
    test::FakeFiles files;
    files.RunAs(kRoot, kRoot);
    files.ShareDirectory(".", kDoorUser);
    files.AddDirectory("etc");
    if (c.target_exists) files.AddFile("etc/passwd", kOld);
    files.AddLink(kName, "etc/passwd");
    files.SetOwnerOf(kName, c.link_owner, c.link_owner);
    DiskIdentity seen;
    static_cast<void>(LookAt(files, kName, seen));
    const auto paths = files.Paths();
    const auto save = [&] { EXPECT_TRUE(ReplaceFile(files, kName, kNew, seen)); };
    if (c.refusal == nullptr) {
      EXPECT_EQ(test::ExitCodeOf(save), 0) << c.what;
      EXPECT_EQ(files.Contents("etc/passwd"), kNew) << c.what;
      continue;
    }
    const platform::ProgramHalt halt = test::HaltOf(save);
    EXPECT_EQ(halt.ExitCode(), 5) << c.what;
    EXPECT_EQ(halt.Detail(), c.refusal) << c.what;
    EXPECT_EQ(files.Paths(), paths) << c.what;
    EXPECT_EQ(files.Contents("etc/passwd"), c.target_exists ? std::optional(kOld) : std::nullopt)
        << c.what;
  }
}

// Past 1 MiB the old bytes are not kept to put back: a file that can only be
// rewritten in place is refused untouched; one that can be renamed saves.
TEST(SaveIdentity, ABigFileIsNotRewrittenInPlace) {
  const std::string big((1 << 20) + 1, 'B');
  for (const bool hard_linked : {false, true}) {
    test::FakeFiles files;
    files.AddFile(kName, big);
    if (hard_linked) files.AddHardLink(kOtherName, kName);
    DiskIdentity seen = SeenNow(files);
    const auto save = [&] { EXPECT_TRUE(ReplaceFile(files, kName, kNew, seen)); };
    if (!hard_linked) {
      EXPECT_EQ(test::ExitCodeOf(save), 0);
    } else {
      EXPECT_EQ(test::HaltOf(save).Detail(),
                "cannot write ZORVANE.CFG: it is larger than 1 MiB and can only be rewritten in "
                "place, which could not be undone; the file on disk is unchanged");
    }
    EXPECT_EQ(files.Contents(kName), hard_linked ? big : kNew);
    EXPECT_EQ(files.OpenHandles(), 0u);
  }
}

// The settings ZORVANE.CFG reads as now, with the reader's rules.
ConfigRecord ReadBack(test::FakeFiles& files) {
  const ConfigFileBinding binding(files, kName);
  Config = ConfigRecord{};
  LoadConfig();
  return Config;
}

// Loads the file, then saves these texts over it.
bool LoadAndSave(test::FakeFiles& files, const ConfigTexts& texts) {
  const ConfigFileBinding binding(files, kName);
  LoadConfig();
  return SaveConfig(texts);
}

// The program killed before each call of a save in turn, over both ways of
// saving, a shorter file and a longer: what the name holds then reads as the
// old settings or the new, never a mixture; our leftover goes at the next
// save.
TEST(SaveIdentity, AKillAtEveryStepLeavesTheOldSettingsOrTheNew) {
  const std::string old_file =
      "C:\\OLD\\PATH\\\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\nOLD MESSAGE\r\nY\r\n";
  const ConfigTexts longer = {"C:\\A\\LONGER\\PATH\\",     "11", "12", "13", "14", "15", "16",
                              "A MUCH LONGER NEW MESSAGE", "N"};
  const ConfigTexts shorter = {"D:\\", "7", "8", "9", "1", "2", "3", "NEW", "N"};
  for (const bool in_place : {false, true}) {
    for (const ConfigTexts* texts : {&longer, &shorter}) {
      const auto set_up = [&](test::FakeFiles& files) {
        files.AddFile(kName, old_file);
        if (in_place) files.AddHardLink(kOtherName, kName);
      };
      test::FakeFiles clean;
      set_up(clean);
      const ConfigRecord old_settings = ReadBack(clean);
      std::size_t save_calls = 0;
      {
        const ConfigFileBinding binding(clean, kName);
        LoadConfig();
        const std::size_t loaded = clean.Calls().size();
        ASSERT_TRUE(SaveConfig(*texts));
        save_calls = clean.Calls().size() - loaded;
      }
      const ConfigRecord new_settings = ReadBack(clean);
      ASSERT_NE(old_settings, new_settings);

      // Killed before each call, and once more after the last, not killed.
      for (std::size_t at = 1; at <= save_calls + 1; ++at) {
        const std::string what = std::string(in_place ? "in place" : "by rename") + ", " +
                                 (texts == &longer ? "longer" : "shorter") + ", killed at call " +
                                 std::to_string(at);
        test::FakeFiles files;
        set_up(files);
        bool killed = false;
        {
          const ConfigFileBinding binding(files, kName);
          LoadConfig();
          files.KillAt(at);
          try {
            static_cast<void>(SaveConfig(*texts));
          } catch (const test::FakeFiles::Killed&) {
            killed = true;
          }
        }
        test::FakeFiles after;
        for (const std::string& path : files.Paths())
          if (const auto bytes = files.Contents(path)) after.AddFile(path, *bytes);
        const ConfigRecord now = ReadBack(after);
        EXPECT_TRUE(now == old_settings || now == new_settings) << what;
        ASSERT_TRUE(LoadAndSave(after, *texts)) << what;
        EXPECT_EQ(after.Paths().size(), in_place ? 2u : 1u) << what << ": no leftover";
        EXPECT_EQ(killed, at <= save_calls) << what;
      }
    }
  }
}

// Root saving the door user's file by rename, killed before each call in
// turn: a new file left behind is root's, which the next save removes as
// its own, except when the kill came in the last two steps before the
// rename, after the contents reached the disk.
TEST(SaveIdentity, AKilledSaveLeavesAnotherUsersNewFileOnlyInItsLastSteps) {
  const std::string fresh = std::string(kName) + ".new";
  const auto set_up = [](test::FakeFiles& files) {
    files.AddFile(kName, kOld);
    files.SetOwnerOf(kName, 2000, 3000);
    files.RunAs(0, 0);
  };
  test::FakeFiles clean;
  set_up(clean);
  DiskIdentity seen = SeenNow(clean);
  const std::size_t looked = clean.Calls().size();
  ASSERT_TRUE(ReplaceFile(clean, kName, kNew, seen));
  const std::vector<std::string> calls(clean.Calls().begin() + static_cast<std::ptrdiff_t>(looked),
                                       clean.Calls().end());
  for (std::size_t at = 1; at <= calls.size(); ++at) {
    const std::string& killed = calls[at - 1];
    test::FakeFiles files;
    set_up(files);
    seen = SeenNow(files);
    files.KillAt(at);
    EXPECT_THROW(static_cast<void>(ReplaceFile(files, kName, kNew, seen)), test::FakeFiles::Killed)
        << killed;
    const bool theirs = files.Contents(fresh).has_value() && files.OwnerOf(fresh) == 2000;
    EXPECT_EQ(theirs, killed == "SetPermissions" || killed == "Rename")
        << "killed at call " << at << ", " << killed;
  }
}

}  // namespace
}  // namespace zv
