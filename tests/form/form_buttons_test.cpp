// A form like the editor's: fields (test items), Save and Abort buttons and
// the hotkey item last.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/form.h"
#include "form/hotkey_item.h"
#include "form/shadow_button.h"
#include "scripted_form.h"
#include "test_items.h"

namespace zv {
namespace {

using test::EnterLine;
using test::HandleLine;
using test::LeaveLine;
using test::Log;
using test::TestItem;

// The focus can rest on first, third and the three buttons; second is switched off and the hotkey
// item is passed over.
class FormWithButtons : public ScriptedForm {
 protected:
  void SetUp() override {
    ScriptedForm::SetUp();
    second.SetActive(false);
    save.SetHotkey(kAltS);
    abort.SetHotkey(AltLetter('A'));
    help.SetHotkey(AltLetter('H'));
    // The order here is the Tab order. The list's type is spelled out because the addresses are of
    // different classes and no common type could be deduced.
    for (FormItem* item : std::initializer_list<FormItem*>{&first, &second, &third, &save, &abort,
                                                           &help, &hotkeys}) {
      form_.AddItem(*item);
    }
    // Notes the item each move of the focus arrives at. The first item of a run is entered without
    // it, so the lists below start with the first move.
    form_.OnEnter = [this](uint16_t&, uint16_t) {
      entered.push_back(form_.CurrentItem());
      return kNoAction;
    };
  }

  // Declared before the items that hold its address, so it is built before them and destroyed
  // after them.
  Log log;
  TestItem first{"first", 10, 2, 14, 2, &log};
  TestItem second{"second", 10, 4, 14, 4, &log};
  TestItem third{"third", 10, 6, 14, 6, &log};
  ShadowButton save{23, 20, " ~S~ave ", kFinish};
  ShadowButton abort{33, 20, " ~A~bort ", kCancel};
  ShadowButton help{43, 20, " ~H~elp ", kHelp};
  HotkeyItem hotkeys;
  std::vector<FormItem*> entered;
};

TEST_F(FormWithButtons, TabAndShiftTabWrapAndSkipInactiveItems) {
  // From first, Tab skips second and goes through third, save, abort and help back to first;
  // Shift+Tab then wraps to help and abort.
  EXPECT_EQ(RunScript({kTab, kTab, kTab, kTab, kTab, kShiftTab, kShiftTab}), kCancel);
  // Reaching a button with Tab does not press it.
  EXPECT_EQ(entered, (std::vector<FormItem*>{&third, &save, &abort, &help, &first, &help, &abort}));
}

TEST_F(FormWithButtons, EscapeEndsWithoutLeavingTheFocusedItem) {
  Script({'x', kEscape});
  EXPECT_EQ(form_.Run(), kCancel);
  // No leave line: the item keeps its focused look and is not told of the end.
  EXPECT_EQ(log, (Log{EnterLine("first", 0), HandleLine("first", 'x')}));
  EXPECT_EQ(first.drawn.back(), kFocusedLook);
}

TEST_F(FormWithButtons, F10LeavesTheFocusedItemBeforeAndAfterTheEnd) {
  Key(kF10);
  EXPECT_EQ(form_.Run(), kFinish);
  // Leave is called twice for one F10, so an item's Leave must stand being repeated.
  EXPECT_EQ(log, (Log{EnterLine("first", 0), LeaveLine("first"), LeaveLine("first")}));
}

TEST_F(FormWithButtons, AnAltHotkeyMovesTheFocusAndASaveButtonFinishes) {
  third.SetHotkey(AltLetter('T'));
  Key(AltLetter('T'));
  Key(kAltS);
  EXPECT_EQ(form_.Run(), kFinish);
  // Alt+S leaves third and enters the save button with that key, which presses it at once. Buttons
  // do not write to the log.
  EXPECT_EQ(log, (Log{EnterLine("first", 0), LeaveLine("first"), EnterLine("third", AltLetter('T')),
                      LeaveLine("third")}));
  EXPECT_EQ(form_.CurrentItem(), &save);
}

TEST_F(FormWithButtons, TheAbortHotkeyCancelsAtOnce) {
  Key(AltLetter('A'));
  EXPECT_EQ(form_.Run(), kCancel);
  // Unlike the save button's hotkey, this one ends the run before the focused item is left.
  EXPECT_EQ(log, (Log{EnterLine("first", 0)}));
  EXPECT_EQ(form_.CurrentItem(), &first);
}

TEST_F(FormWithButtons, AClickOnAbortEndsWithoutMovingTheFocus) {
  // Column 35 lies within the abort button, which covers 33 to 39.
  Click(35, 20);
  EXPECT_EQ(form_.Run(), kCancel);
  EXPECT_EQ(log, (Log{EnterLine("first", 0)}));
  EXPECT_EQ(form_.CurrentItem(), &first);
  EXPECT_EQ(pc_.clock.Milliseconds(), 1195u);
}

TEST_F(FormWithButtons, AClickOnSaveMovesTheFocusThereAndFinishes) {
  Click(25, 20);
  EXPECT_EQ(form_.Run(), kFinish);
  // First is left before the button is entered, so whatever it does on leaving is done by the time
  // the form finishes.
  EXPECT_EQ(log, (Log{EnterLine("first", 0), LeaveLine("first")}));
  EXPECT_EQ(entered, std::vector<FormItem*>{&save});
}

TEST_F(FormWithButtons, EnterOnAFocusedButtonPressesIt) {
  Script({kShiftTab, kShiftTab, kEnter});
  EXPECT_EQ(form_.Run(), kCancel);
  EXPECT_EQ(entered, (std::vector<FormItem*>{&help, &abort}));
  // The second run goes on from abort, where the first one ended, so a single Shift+Tab reaches
  // save.
  Script({kShiftTab, kEnter});
  EXPECT_EQ(form_.Run(), kFinish);
  EXPECT_EQ(form_.CurrentItem(), &save);
}

TEST_F(FormWithButtons, AHelpButtonsHotkeyAsksHelpForTheFocusedItemAndKeepsTheFocus) {
  std::vector<uint16_t> helped;
  form_.OnHelp = [&](uint16_t id) { helped.push_back(id); };
  EXPECT_EQ(RunScript({AltLetter('H')}), kCancel);
  // Help was asked for once, and the log shows that first was neither left nor entered again.
  EXPECT_EQ(helped, std::vector<uint16_t>{0});
  EXPECT_EQ(log, (Log{EnterLine("first", 0)}));
  EXPECT_EQ(form_.CurrentItem(), &first);
}

}  // namespace
}  // namespace zv
