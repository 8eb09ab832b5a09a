/*
 * Checks an item that is reached by keys alone: MatchesKey picks out F10, Tab, Shift+Tab and Esc,
 * and Enter turns the same key into the form's answer.
 */
#include "form/hotkey_item.h"

#include <gtest/gtest.h>

#include "form/form_flags.h"
#include "form_fixture.h"

namespace zv {
namespace {

using HotkeyItemTest = FormTest;

TEST_F(HotkeyItemTest, AnswersItsFourKeysAndOnlyEscapeRaisesTheCancel) {
  struct Case {
    KeyCode key;
    bool matches;
    bool cancel;
    Action answer;
  };
  for (const Case c : {Case{kF10, true, false, kFinish}, Case{kTab, true, false, kNextItem},
                       Case{kShiftTab, true, false, kPreviousItem},
                       Case{kEscape, true, true, kCancel}, Case{kEnter, false, false, kNoAction},
                       Case{kF1, false, false, kNoAction}, Case{0, false, false, kNoAction}}) {
    // EscFlag is global, so it is cleared for each case, or a raised flag would carry over.
    EscFlag = false;
    HotkeyItem item;
    EXPECT_EQ(item.MatchesKey(c.key), c.matches) << c.key;
    EXPECT_EQ(EscFlag, c.cancel) << c.key;
    EXPECT_EQ(item.Enter(c.key, 0, 0), c.answer) << c.key;
  }
  EscFlag = false;
}

TEST_F(HotkeyItemTest, IsNeverFocusedNorHit) {
  HotkeyItem item;
  EXPECT_FALSE(item.IsActive());
  EXPECT_FALSE(item.Selectable());
  EXPECT_FALSE(item.HitTest(0, 0));
  EXPECT_FALSE(item.HitTest(1, 1));
  EXPECT_EQ(item.GetHotkey(), 0);
  // Even Tab, which Enter answers with a move, does nothing here.
  EXPECT_EQ(item.HandleKey(kTab, 0, 0), kNoAction);
}

}  // namespace
}  // namespace zv
