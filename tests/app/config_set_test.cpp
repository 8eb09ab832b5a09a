/*
 * Checks SetSettings, which changes a setting in a configuration file without the editor. Assign
 * turns a name and a text into the assignment, SetSettings runs on the services of a fake PC, and
 * the tests compare the Outcome and the bytes left on the fake disk. Between them they cover
 * accepted and refused values, a value already set, a missing file, and a file that another
 * program changes during the run.
 */
#include "app/config_set.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/fake_pc.h"

namespace zv {
namespace {

constexpr char kName[] = "ZORVANE.CFG";
// All nine lines differ from the defaults, so a run that ignored the file and started from the
// defaults would show in the saved bytes.
constexpr char kGood[] = "C:\\DOORS\\\r\n3\r\n12\r\n6\r\n1\r\n2\r\n5\r\nABC\r\nY\r\n";

// The name must be one that FindSetting knows, since it returns a null pointer for any other.
std::vector<Assignment> Assign(std::string_view name, std::string value) {
  return {{FindSetting(name), std::move(value)}};
}

TEST(ConfigSet, EachValueAsItsFieldTakesItTypedIn) {
  const struct {
    const char* name;
    const char* value;
    const char* line;  // the setting's line as saved
  } cases[] = {
      {"path", "d:\\door", "D:\\DOOR\\"},
      {"games", "9", "9"},
      {"max-games", "-5", "-5"},
      {"rounds", "99", "99"},
      {"makeup-days", "0", "0"},
      {"color", "7", "7"},
      {"card-back-color", "5", "5"},
      {"message", "x y", "x y"},
      {"keep-log", "n", "N"},
  };
  for (const auto& c : cases) {
    test::FakePc pc;
    pc.files.AddFile(kName, kGood);
    // The first name is the file that is opened, the second the one shown in messages; the last
    // test passes two different ones.
    const Outcome outcome = SetSettings(pc.Services(), kName, kName, Assign(c.name, c.value));
    EXPECT_EQ(outcome.code, 0) << c.name << ": " << outcome.message;
    std::vector<std::string> lines = {"C:\\DOORS\\", "3", "12", "6", "1", "2", "5", "ABC", "Y"};
    // The row's distance from the start of kSettings serves as the line index, so the table has to
    // keep the order of the file's lines: rounds is row 3 and replaces the "6".
    lines[static_cast<std::size_t>(FindSetting(c.name) - kSettings.data())] = c.line;
    std::string expected;
    for (const std::string& line : lines) expected += line + "\r\n";
    EXPECT_EQ(pc.files.Contents(kName), expected) << c.name;
  }
}

TEST(ConfigSet, AValueItsFieldRefusesIsNamedAndNothingIsWritten) {
  // There are two kinds of refusal. "100" is too wide for the picture "##" and "1x" has a letter
  // in it, while "-" and the empty text fit the picture but make no number. The path is 43
  // characters long against 36 columns, and the tab is shown as \x09.
  const struct {
    const char* name;
    const char* value;
    const char* message;
  } cases[] = {
      {"games", "100", "zorvcfg: games: \"100\" does not fit \"##\"\n"},
      {"games", "1x", "zorvcfg: games: \"1x\" does not fit \"##\"\n"},
      {"games", "-", "zorvcfg: games: \"-\" needs a whole number, -32768..32767\n"},
      {"games", "", "zorvcfg: games: \"\" needs a whole number, -32768..32767\n"},
      {"color", "12", "zorvcfg: color: \"12\" does not fit \"#\"\n"},
      {"message", "ABCD", "zorvcfg: message: \"ABCD\" does not fit \"***\"\n"},
      {"keep-log", "YES", "zorvcfg: keep-log: \"YES\" does not fit \"*\"\n"},
      {"path", "C:\\0123456789012345678901234567890123456789",
       "zorvcfg: path: \"C:\\0123456789012345678901234567890123456789\" does not fit its 36 "
       "columns\n"},
      {"message", "A\tB", "zorvcfg: message: \"A\\x09B\" does not fit \"***\"\n"},
  };
  for (const auto& c : cases) {
    test::FakePc pc;
    pc.files.AddFile(kName, kGood);
    const Outcome outcome = SetSettings(pc.Services(), kName, kName, Assign(c.name, c.value));
    EXPECT_EQ(outcome.code, kValueRefused) << c.name << " " << c.value;
    EXPECT_EQ(outcome.output, "") << c.name << " " << c.value;
    EXPECT_EQ(outcome.message, c.message);
    EXPECT_EQ(pc.files.Contents(kName), kGood) << c.name << " " << c.value;
  }
}

TEST(ConfigSet, TheSameValuesTwiceWriteOnce) {
  test::FakePc pc;
  pc.files.AddFile(kName, kGood);
  EXPECT_EQ(SetSettings(pc.Services(), kName, kName, Assign("games", "4")).output, "changed\n");
  const std::size_t calls = pc.files.Calls().size();
  // The field name reaches the same setting as the script name did, so this asks for the value
  // just saved.
  const Outcome again = SetSettings(pc.Services(), kName, kName, Assign("GamesPerDay", "4"));
  EXPECT_EQ(again.code, 0);
  EXPECT_EQ(again.output, "unchanged\n");
  // Only looks and reads: no call that writes, makes or renames a file.
  const std::set<std::string> writing = {"Write",          "Rewind",   "Reserve",      "Truncate",
                                         "CreateNew",      "SetOwner", "Rename",       "Remove",
                                         "SetPermissions", "Sync",     "SyncDirectory"};
  for (std::size_t i = calls; i < pc.files.Calls().size(); ++i)
    EXPECT_FALSE(writing.contains(pc.files.Calls()[i])) << pc.files.Calls()[i];
}

TEST(ConfigSet, WithoutAFileTheDefaultsAreSavedWithTheValue) {
  test::FakePc pc;
  const Outcome outcome = SetSettings(pc.Services(), kName, kName, Assign("rounds", "7"));
  EXPECT_EQ(outcome.output, "changed\n");
  EXPECT_EQ(pc.files.Contents(kName), "C:\\BBS\\\r\n2\r\n10\r\n7\r\n2\r\n4\r\n1\r\nZOR\r\nN\r\n");
}

// Changes the file on disk at the n-th open, as another program would.
class ChangingFiles : public test::FakeFiles {
 public:
  explicit ChangingFiles(std::size_t at) : at_(at) {}
  int Open(const std::string& path, platform::OpenMode mode,
           platform::FileHandle& handle) override {
    // Opens are counted from 1 over all paths, and the file changes before the open goes on, so
    // that open already sees the new bytes.
    if (++opens_ == at_) AddFile(path, "OTHER\r\n");
    return FakeFiles::Open(path, mode, handle);
  }

 private:
  std::size_t at_;
  std::size_t opens_ = 0;
};

TEST(ConfigSet, AFileChangedAfterItWasReadIsLeftAlone) {
  test::FakePc pc;
  // The fourth open has to fall after the settings are read and before anything is written. If
  // SetSettings comes to open files more or fewer times, this number must move with it.
  ChangingFiles files(4);
  files.AddFile(kName, kGood);
  platform::Pc services = pc.Services();
  // Takes the other services from the fake PC and replaces just the files, so the contents are
  // checked in files and not in pc.files.
  const platform::Pc changing{services.video,   services.keyboard, services.ticks, services.mouse,
                              services.speaker, services.wait,     files};
  const Outcome outcome = SetSettings(changing, kName, "door/ZORVANE.CFG", Assign("games", "4"));
  EXPECT_EQ(outcome.code, kChangedMeanwhile);
  EXPECT_EQ(outcome.message,
            "zorvcfg: door/ZORVANE.CFG changed after it was read; nothing is written\n");
  EXPECT_EQ(files.Contents(kName), "OTHER\r\n");
}

}  // namespace
}  // namespace zv
