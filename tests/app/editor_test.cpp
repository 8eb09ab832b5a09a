// The editor on the fake PC, for what a terminal cannot show: the cursor's
// shape per field, the beeps, the pause after a click, and the refused save.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "app/config_file.h"
#include "app/edit_config.h"
#include "app/run_time.h"
#include "input/key_codes.h"
#include "input/key_input.h"
#include "support/fake_pc.h"
#include "support/run_time_fixture.h"

namespace zv {
namespace {

constexpr uint64_t kGap = 1000;
constexpr int kHelpRow = 18;
constexpr int kHintRow = 22;
constexpr uint16_t kBeepHertz = 2000;
// Another writer's file.
constexpr const char* kTheirs = "E:\\\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\nTHEIRS\r\nN\r\n";
constexpr const char* kDefaultBytes = "C:\\BBS\\\r\n2\r\n10\r\n5\r\n2\r\n4\r\n1\r\nZOR\r\nN\r\n";

class EditorTest : public test::RunTimeTest<RunTime> {
 protected:
  // Runs the editor over ZORVANE.CFG (the defaults when `file` is empty)
  // with the script given so far.
  void RunEditor(const std::string& file = "") {
    if (!file.empty()) pc_.files.AddFile("ZORVANE.CFG", file);
    const ConfigFileBinding binding(pc_.files, "ZORVANE.CFG");
    LoadConfig();
    EditConfig();
  }
  void Key(KeyCode code) {
    at_ += kGap;
    pc_.clock.At(at_, [code] { Keys->QueueKey(code); });
  }
  void Type(const std::string& text) {
    for (const char c : text) Key(static_cast<uint8_t>(c));
  }
  // Looks at the PC half way to the next key.
  void Check(std::function<void()> look) { pc_.clock.At(at_ + kGap / 2, std::move(look)); }
  void ClickAt(int column, int row) {
    at_ += kGap;
    pc_.clock.At(at_, [this, column, row] {
      pc_.mouse.MoveToCell(column, row);
      pc_.mouse.Press(0);
    });
    pc_.clock.At(at_ + 40, [this] { pc_.mouse.Release(0); });
  }
  std::string Row(int y) const { return pc_.video.RowText(y); }
  void ExpectStartHint(const std::string& file, uint32_t permissions, const std::string& hint);
  bool Shows(int y, const std::string& text) const {
    return Row(y).find(text) != std::string::npos;
  }
  int Beeps() const {
    int beeps = 0;
    for (const auto& tone : pc_.speaker.Tones()) beeps += tone.hertz == kBeepHertz;
    return beeps;
  }
  std::pair<uint8_t, uint8_t> CursorShape() const {
    return {pc_.video.CursorTypeStart(), pc_.video.CursorTypeEnd()};
  }

  uint64_t at_ = 0;
};

TEST_F(EditorTest, EachFieldKeepsItsOwnInsertModeAndCursorShape) {
  std::pair<uint8_t, uint8_t> path_start, path_toggled, games, path_again;
  Check([&] { path_start = CursorShape(); });
  Key(kIns);
  Check([&] { path_toggled = CursorShape(); });
  Key(kTab);
  Check([&] { games = CursorShape(); });
  Key(kShiftTab);
  Check([&] { path_again = CursorShape(); });
  Key(kEscape);
  RunEditor();
  EXPECT_NE(path_toggled, path_start);
  EXPECT_EQ(games, path_start) << "the games field was never toggled";
  EXPECT_EQ(path_again, path_toggled);
}

TEST_F(EditorTest, RefusedCharactersBeepAndChangeNothing) {
  Key(kTab);
  Type("x");  // a letter in a "#" position
  int beeps = -1;
  Check([&] { beeps = Beeps(); });
  Key(kF10);
  RunEditor();
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(pc_.files.Contents("ZORVANE.CFG"), kDefaultBytes);
}

// A burst of refused keys (a paste of letters into a number field) beeps
// once and is through at once; the next burst, and a key refused on its
// own, beep again.
TEST_F(EditorTest, ABurstOfRefusedKeysBeepsOnce) {
  Key(kTab);
  const auto burst = [this](const std::string& text) {
    at_ += kGap;
    pc_.clock.At(at_, [this, text] { pc_.keyboard.TypeText(text.c_str()); });
  };
  burst(std::string(200, 'x'));
  int beeps_after_burst = -1;
  std::size_t left_after_burst = 1;
  pc_.clock.At(at_ + 150, [&] {
    beeps_after_burst = Beeps();
    left_after_burst = pc_.keyboard.Waiting();
  });
  burst("xyz");
  int beeps_after_second = -1;
  Check([&] { beeps_after_second = Beeps(); });
  Type("q");
  int beeps_after_alone = -1;
  Check([&] { beeps_after_alone = Beeps(); });
  burst(std::string(50, 'x') + "\x1b");
  RunEditor();
  EXPECT_EQ(beeps_after_burst, 1);
  EXPECT_EQ(left_after_burst, 0u) << "no key waits behind a beep per key";
  EXPECT_EQ(beeps_after_second, 2);
  EXPECT_EQ(beeps_after_alone, 3);
  EXPECT_EQ(Beeps(), 4);
  EXPECT_EQ(pc_.files.Contents("ZORVANE.CFG"), std::nullopt) << "the burst's Escape ended it";
}

TEST_F(EditorTest, AClickOnALabelMovesTheFocusAfterTheClickPause) {
  ClickAt(16, 9);  // the label of the maximum-games field
  const uint64_t click = at_;
  bool moved_early = true, moved_late = false;
  pc_.clock.At(click + 100, [&] { moved_early = Shows(kHelpRow, "Maximum number of games"); });
  pc_.clock.At(click + 400, [&] { moved_late = Shows(kHelpRow, "Maximum number of games"); });
  Key(kEscape);
  RunEditor();
  EXPECT_FALSE(moved_early) << "the focus moves only after the 175 ms pause";
  EXPECT_TRUE(moved_late);
}

TEST_F(EditorTest, ANumberFieldTheReaderCouldNotReadIsNotSaved) {
  Key(kTab);
  Key(AltLetter('D'));  // clears the games-per-day field
  Key(kF10);
  bool told = false, focused = false;
  int beeps = -1;
  std::optional<std::string> file_then;
  Check([&] {
    told = Shows(kHintRow, "Games per day needs a whole number, -32768..32767");
    focused = Shows(kHelpRow, "Number of regular games allowed each day");
    beeps = Beeps();
    file_then = pc_.files.Contents("ZORVANE.CFG");
  });
  Type("7");  // one digit of two: the focus stays
  bool hint_back = false;
  Key(kTab);
  Check([&] { hint_back = Shows(kHintRow, "Tab, ALT + Letter, or Mouse to Enter and move"); });
  Key(kF10);
  RunEditor();
  EXPECT_TRUE(told);
  EXPECT_TRUE(focused);
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(file_then, std::nullopt) << "nothing written";
  EXPECT_TRUE(hint_back);
  EXPECT_EQ(pc_.files.Contents("ZORVANE.CFG"),
            "C:\\BBS\\\r\n7\r\n10\r\n5\r\n2\r\n4\r\n1\r\nZOR\r\nN\r\n");
}

// The first finding of the load stays on the hint bar while the operator
// types in the first field, until the focus moves on.
void EditorTest::ExpectStartHint(const std::string& file, uint32_t permissions,
                                 const std::string& hint) {
  pc_.files.AddFile("ZORVANE.CFG", file, permissions);
  bool shown = false, kept = false, gone = false;
  Check([&] { shown = Shows(kHintRow, hint); });
  Type("P");
  Check([&] { kept = Shows(kHintRow, hint); });
  Key(kTab);
  Check([&] { gone = Shows(kHintRow, "Tab, ALT + Letter, or Mouse to Enter and move"); });
  Key(kEscape);
  RunEditor();
  EXPECT_TRUE(shown) << hint;
  EXPECT_TRUE(kept) << hint << ": typing in the field keeps it";
  EXPECT_TRUE(gone) << hint << ": moving on brings the usual hint back";
}

TEST_F(EditorTest, APathTooLongIsSaidAtStart) {
  ExpectStartHint(std::string(300, 'P') + "\r\n2\r\n10\r\n", 0644,
                  "ZORVANE.CFG: the path is cut to 40 characters");
}

TEST_F(EditorTest, LineEndsOfLfAloneAreSaidAtStart) {
  ExpectStartHint("C:\\\n2\n", 0644, "ZORVANE.CFG has line ends of LF alone: it reads as one line");
}

TEST_F(EditorTest, AFileThatCannotBeWrittenIsSaidAtStart) {
  ExpectStartHint(kDefaultBytes, 0444, "ZORVANE.CFG cannot be written: Save will fail");
}

TEST_F(EditorTest, EscapeAfterARefusalLeavesTheFileAsItWas) {
  const std::string file = "D:\\\r\n3\r\n4\r\n5\r\n6\r\n7\r\n1\r\nABC\r\nY\r\n";
  Key(AltLetter('R'));
  Type("-");
  Key(kF10);
  Key(kEscape);
  RunEditor(file);
  EXPECT_EQ(EditResult, kCancel);
  EXPECT_EQ(pc_.files.Contents("ZORVANE.CFG"), file);
}

TEST_F(EditorTest, TextsTheReaderTakesAreSavedAsTyped) {
  Key(AltLetter('M'));
  Type("00");  // the make-up days; full, so on to the primary colour
  Type("-");   // which the reader would refuse, and on to the card-back colour
  Type("3");
  Key(AltLetter('C'));
  Type("9");  // the primary colour mended before saving
  Key(kF10);
  RunEditor("C:\\X\\\r\n123\r\n10\r\n5\r\n2\r\n4\r\n1\r\nZOR\r\nN\r\n");
  EXPECT_EQ(pc_.files.Contents("ZORVANE.CFG"),
            "C:\\X\\\r\n123\r\n10\r\n5\r\n00\r\n9\r\n3\r\nZOR\r\nN\r\n")
      << "a value wider than its picture is saved whole";
}

// Another writer changed the file while the editor was open: the first F10
// beeps and says so, writing nothing; another key brings the hint back; F10
// again overwrites.
TEST_F(EditorTest, AFileChangedOnDiskIsSavedOverOnlyAtTheSecondPress) {
  pc_.clock.At(kGap / 2, [this] { pc_.files.Rewrite("ZORVANE.CFG", kTheirs); });
  Key(kF10);
  bool told = false, hint_back = false, told_again = false;
  int beeps = -1;
  std::optional<std::string> file_then;
  Check([&] {
    told = Shows(kHintRow, "ZORVANE.CFG changed on disk: save again to overwrite it");
    beeps = Beeps();
    file_then = pc_.files.Contents("ZORVANE.CFG");
  });
  Key(kTab);
  Check([&] { hint_back = Shows(kHintRow, "Tab, ALT + Letter, or Mouse to Enter and move"); });
  Key(kF10);
  Check([&] { told_again = Shows(kHintRow, "changed on disk"); });
  RunEditor(kDefaultBytes);
  EXPECT_TRUE(told);
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(file_then, kTheirs) << "nothing written";
  EXPECT_TRUE(hint_back);
  EXPECT_FALSE(told_again);
  EXPECT_EQ(pc_.files.Contents("ZORVANE.CFG"), kDefaultBytes);
}

// Two presses of F10 read at once (a double press, typed ahead): the second
// was typed before the warning showed, so it is refused too, without a
// second beep; F10 typed after the warning overwrites.
TEST_F(EditorTest, ASavingKeyTypedBeforeTheWarningDoesNotOverwrite) {
  pc_.clock.At(kGap / 2, [this] { pc_.files.Rewrite("ZORVANE.CFG", kTheirs); });
  at_ += kGap;
  pc_.clock.At(at_, [] {
    Keys->QueueKey(kF10);
    Keys->QueueKey(kF10);
  });
  std::optional<std::string> file_then;
  bool told = false;
  int beeps = -1;
  Check([&] {
    file_then = pc_.files.Contents("ZORVANE.CFG");
    told = Shows(kHintRow, "changed on disk");
    beeps = Beeps();
  });
  Key(kF10);
  RunEditor(kDefaultBytes);
  EXPECT_EQ(file_then, kTheirs) << "the F10 typed ahead overwrote";
  EXPECT_TRUE(told);
  EXPECT_EQ(beeps, 1) << "one burst, one beep";
  EXPECT_EQ(pc_.files.Contents("ZORVANE.CFG"), kDefaultBytes);
}

TEST_F(EditorTest, EscapeAfterAChangeOnDiskLeavesTheirFile) {
  pc_.clock.At(kGap / 2, [this] { pc_.files.Rewrite("ZORVANE.CFG", kTheirs); });
  Key(kF10);
  Key(kEscape);
  RunEditor(kDefaultBytes);
  EXPECT_EQ(EditResult, kCancel);
  EXPECT_EQ(pc_.files.Contents("ZORVANE.CFG"), kTheirs);
}

}  // namespace
}  // namespace zv
