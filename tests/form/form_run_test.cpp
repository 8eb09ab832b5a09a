// The edit loop with small test items: moves, hotkeys, clicks, hooks,
// answers and the run's start and end.
#include <gtest/gtest.h>

#include <string>

#include "failing_heap.h"
#include "form/form.h"
#include "form/form_flags.h"
#include "scripted_form.h"
#include "support/halt_of.h"
#include "test_items.h"

namespace zv {
namespace {

using test::EnterLine;
using test::ExitCodeOf;
using test::HandleLine;
using test::LeaveLine;
using test::Log;
using test::TestItem;

// Three one-row items in rows 2, 4 and 6, columns 10 to 14; Down answers
// next and Up previous on each. KeyCode 600 ends every script.
class FormRun : public ThreeItemForm {
 protected:
  // Items are added in the order a, b, c, which is the order the moves follow. Tests change
  // activity, hotkeys or answers afterwards, before they run the form.
  void SetUp() override {
    ThreeItemForm::SetUp();
    for (TestItem* item : {&a, &b, &c}) {
      item->key_answers = {{kDown, kNextItem}, {kUp, kPreviousItem}};
      form_.AddItem(*item);
    }
  }
};

TEST_F(FormRun, MovesWrapBothWaysAndSkipInactiveItems) {
  // With b out of the way the ring is a, c. The first Down skips b, the second wraps from c to a,
  // and Up wraps back from a to c.
  b.SetActive(false);
  EXPECT_EQ(RunScript({kDown, kDown, kUp}), kCancel);
  EXPECT_EQ(
      log, (Log{EnterLine("a", 0), HandleLine("a", kDown), LeaveLine("a"), EnterLine("c", kDown),
                HandleLine("c", kDown), LeaveLine("c"), EnterLine("a", kDown), HandleLine("a", kUp),
                LeaveLine("a"), EnterLine("c", kUp)}));
  EXPECT_EQ(form_.CurrentItem(), &c);
}

TEST_F(FormRun, AMoveWithOneActiveItemReentersIt) {
  // The search for the next item comes round to a itself, which is treated as a normal move: a is
  // left and entered again with the same key.
  b.SetActive(false);
  c.SetActive(false);
  RunScript({kDown});
  EXPECT_EQ(
      log, (Log{EnterLine("a", 0), HandleLine("a", kDown), LeaveLine("a"), EnterLine("a", kDown)}));
}

TEST_F(FormRun, DrawAllShowsEachItemsLookAndTheRunEndsWithoutLeaveOnCancel) {
  b.SetActive(false);
  RunScript({});
  // One look comes from the form's drawing of all items and one from a's Enter. A Leave would have
  // added a normal look at the end.
  EXPECT_EQ(a.drawn, (std::vector<DrawState>{kFocusedLook, kFocusedLook}));
  EXPECT_EQ(b.drawn, std::vector<DrawState>{kInactiveLook});
  EXPECT_EQ(c.drawn, std::vector<DrawState>{kNormalLook});
}

TEST_F(FormRun, HotkeysMoveTheFocusAndLowerCaseLettersSearchAsUpperCase) {
  b.SetHotkey(AltLetter('B'));
  c.SetHotkey('C');
  // Typed letters are searched as upper case, so "x" looks for "X" and does not match this
  // lower-case hotkey.
  a.SetHotkey('x');
  // Alt+B to b, "c" to c, "x" only reaches the focused item as typed.
  RunScript({AltLetter('B'), 'c', 'x'});
  EXPECT_EQ(log, (Log{EnterLine("a", 0), LeaveLine("a"), EnterLine("b", AltLetter('B')),
                      LeaveLine("b"), EnterLine("c", 'c'), HandleLine("c", 'x')}));
}

TEST_F(FormRun, TheFocusedItemIsAskedFirstForAHotkeyAndReentered) {
  a.SetHotkey(kF5);
  b.SetHotkey(kF5);
  c.SetHotkey(kF6);
  // F6 goes to c, and the first F5 goes from there to a. The second F5 fits both a and b; as a has
  // the focus it is asked first, so b never gets the key.
  RunScript({kF6, kF5, kF5});
  EXPECT_EQ(log, (Log{EnterLine("a", 0), LeaveLine("a"), EnterLine("c", kF6), LeaveLine("c"),
                      EnterLine("a", kF5), LeaveLine("a"), EnterLine("a", kF5)}));
}

TEST_F(FormRun, LeaveAnsweringFalseKeepsTheFocus) {
  // An item that refuses to leave also keeps its look, since Leave draws the normal one only when
  // it answers true.
  a.leave_answer = false;
  RunScript({kDown});
  EXPECT_EQ(log, (Log{EnterLine("a", 0), HandleLine("a", kDown), LeaveLine("a")}));
  EXPECT_EQ(form_.CurrentItem(), &a);
}

TEST_F(FormRun, AnEnteredItemThatAnswersAMoveIsLeftAgain) {
  // The answer of Enter is acted on like that of HandleKey: b has the focus for a moment, is left,
  // and c is entered with the same Down.
  b.enter_answer = kNextItem;
  RunScript({kDown});
  EXPECT_EQ(log, (Log{EnterLine("a", 0), HandleLine("a", kDown), LeaveLine("a"),
                      EnterLine("b", kDown), LeaveLine("b"), EnterLine("c", kDown)}));
}

TEST_F(FormRun, AClickOnAnItemPausesThenMovesTheFocus) {
  TimeEvents();
  // Without a label c would be hit from column 10 on; the label extends its reach to the left,
  // over column 9.
  c.SetLabel("~C~");
  Click(9, 6);  // the label's reach
  Key(kCancelRequest, 100);
  EXPECT_EQ(form_.Run(), kCancel);
  // The press comes at 1000 ms and is seen at 1020. The 175 ms pause then runs to 1195, so the
  // cancel queued at 1100 is read only after it. The cancel does not reach the key hook, which is
  // why one event is noted.
  EXPECT_EQ(log, (Log{EnterLine("a", 0), LeaveLine("a"), EnterLine("c", kLeftClick)}));
  // Seen after GetKey's own 20 ms; the key waits out the 175 ms pause.
  EXPECT_EQ(event_ms_, (std::vector<uint64_t>{1020}));
  EXPECT_EQ(pc_.clock.Milliseconds(), 1195u);
}

TEST_F(FormRun, AClickOnTheBackgroundDoesNothingAndDoesNotPause) {
  TimeEvents();
  // The button is up again at 1010, inside GetKey's 20 ms, so the click is not reported a second
  // time.
  Click(20, 3, kGap, kQuickHold);
  Key(kDown, 100);
  Key(kCancelRequest, 100);
  form_.Run();
  EXPECT_EQ(
      log, (Log{EnterLine("a", 0), HandleLine("a", kDown), LeaveLine("a"), EnterLine("b", kDown)}));
  // Down is seen at 1100, the moment it is queued. A pause after the click would have held it back
  // until 1195.
  EXPECT_EQ(event_ms_, (std::vector<uint64_t>{1020, 1100}));
}

TEST_F(FormRun, AClickOnTheFocusedItemGoesToItThenPauses) {
  TimeEvents();
  a.key_answers[kLeftClick] = kFinish;
  Click(12, 2);
  EXPECT_EQ(form_.Run(), kFinish);
  EXPECT_EQ(log, (Log{EnterLine("a", 0), HandleLine("a", kLeftClick), LeaveLine("a")}));
  // The pause follows even when the answer ends the run: 1020 + 175 = 1195.
  EXPECT_EQ(pc_.clock.Milliseconds(), 1195u);
}

TEST_F(FormRun, ADoubleClickTargetsLikeAClick) {
  Click(12, 4);
  // The first click moves the focus to b and its pause ends at 1195. The second, at 1300, reaches
  // b through HandleKey, as a double click.
  Click(12, 4, 300);  // within five ticks of the first, after its pause
  Key(kCancelRequest);
  form_.Run();
  EXPECT_EQ(log, (Log{EnterLine("a", 0), LeaveLine("a"), EnterLine("b", kLeftClick),
                      HandleLine("b", kLeftDoubleClick)}));
}

TEST_F(FormRun, TheRunStartsOnTheFirstSelectableItemYetDrawsTheFirstFocused) {
  a.SetSelectable(false);
  RunScript({});
  // a is never entered, so its focused look can only come from the form's own drawing of all
  // items.
  EXPECT_EQ(a.drawn.front(), kFocusedLook);
  EXPECT_EQ(log, (Log{EnterLine("b", 0)}));
  EXPECT_EQ(form_.CurrentItem(), &b);
}

TEST_F(FormRun, NoSelectableItemEndsAtOnceWithThePointerRestored) {
  // The items are still active, so they are drawn, but there is no place for the focus: no Enter,
  // no Leave, and Run returns without reading a key.
  for (TestItem* item : {&a, &b, &c}) item->SetSelectable(false);
  EXPECT_EQ(form_.Run(), kNoAction);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(c.drawn, std::vector<DrawState>{kNormalLook});
  EXPECT_FALSE(pc_.mouse.PointerShown());
  // A form without items ends the same way.
  Form empty;
  EXPECT_EQ(empty.Run(), kNoAction);
}

TEST_F(FormRun, ThePointerIsShownDuringTheRunOnly) {
  bool shown_while_running = false;
  // The pointer is sampled in the key hook because that runs in the middle of Run.
  form_.OnKey = [&](KeyCode&, uint8_t&, uint8_t&, uint16_t&) {
    shown_while_running = pc_.mouse.PointerShown();
    return kNoAction;
  };
  RunScript({kDown});
  EXPECT_TRUE(shown_while_running);
  EXPECT_FALSE(pc_.mouse.PointerShown());

  // With the pointer shown beforehand it must still be shown afterwards: the run restores the
  // earlier state and does not simply hide it.
  Mouse->Show();
  Key(kCancelRequest);
  form_.Run();
  EXPECT_TRUE(pc_.mouse.PointerShown());
}

TEST_F(FormRun, TheRunEndsOnlyOnceTheButtonIsLetGo) {
  a.key_answers[kLeftClick] = kFinish;
  pc_.clock.At(1000, [this] {
    pc_.mouse.MoveToCell(12, 2);
    pc_.mouse.Press(0);
  });
  pc_.clock.At(5000, [this] { pc_.mouse.Release(0); });
  EXPECT_EQ(form_.Run(), kFinish);
  // The click is answered with finish soon after 1000 ms, yet Run returns only at the release at
  // 5000. A caller therefore never starts with the button still down.
  EXPECT_EQ(pc_.clock.Milliseconds(), 5000u);
}

TEST_F(FormRun, CurrentSurvivesARun) {
  RunScript({kDown, kDown});
  // Two Downs have left the focus on c. The second run enters c with key 0 and asks no item to
  // move.
  log.clear();
  RunScript({});
  EXPECT_EQ(log, (Log{EnterLine("c", 0)}));
}

TEST_F(FormRun, FinishingCallsTheFocusedItemsLeaveAtTheEnd) {
  a.key_answers[kF10] = kFinish;
  a.key_answers[kF9] = 9;
  // An answer that is not a move ends the run and comes back unchanged. Unlike a cancel, this end
  // calls Leave.
  EXPECT_EQ(RunScript({kF9}), 9);
  EXPECT_EQ(log, (Log{EnterLine("a", 0), HandleLine("a", kF9), LeaveLine("a")}));
}

TEST_F(FormRun, KeyCode600EndsWithoutAskingTheKeyHook) {
  bool asked = false;
  form_.OnKey = [&](KeyCode&, uint8_t&, uint8_t&, uint16_t&) {
    asked = true;
    return kNoAction;
  };
  // The script holds the cancel request alone. It ends the run ahead of the hook, and a gets
  // neither HandleKey nor Leave.
  EXPECT_EQ(RunScript({}), kCancel);
  EXPECT_FALSE(asked);
  EXPECT_EQ(log, (Log{EnterLine("a", 0)}));
}

TEST_F(FormRun, RedrawDrawsEveryItemAgain) {
  a.key_answers[kF5] = kRedraw;
  RunScript({kF5});
  // Once for the start and once for the redraw, both normal because the focus stays on a.
  EXPECT_EQ(b.drawn, (std::vector<DrawState>{kNormalLook, kNormalLook}));
  EXPECT_EQ(a.drawn.back(), kFocusedLook);
}

// An inactive item found by F7 that answers `answer` when the Form calls
// its Enter in place of moving the focus.
class InactiveTarget : public test::PlainItem {
 public:
  explicit InactiveTarget(Action answer) : PlainItem(1, 1, 1, 1, false), answer_(answer) {}
  // The inherited MatchesKey refuses while an item is inactive, so this override is what lets the
  // form find it.
  bool MatchesKey(KeyCode key) override { return key == kF7; }
  Action Enter(KeyCode, uint8_t, uint8_t) override {
    ++enters;
    return answer_;
  }
  int enters = 0;

 private:
  Action answer_;
};

TEST_F(FormRun, AnInactiveTargetIsAskedOnceUnlessItAnswersAMove) {
  InactiveTarget stays(kRedraw);
  form_.AddItem(stays);
  RunScript({kF7});
  EXPECT_EQ(stays.enters, 1);
  // a is left before the target is asked. The target answers no move, so a stays current and is
  // not entered again.
  EXPECT_EQ(log, (Log{EnterLine("a", 0), LeaveLine("a")}));
  EXPECT_EQ(b.drawn, (std::vector<DrawState>{kNormalLook, kNormalLook}));
  EXPECT_EQ(form_.CurrentItem(), &a);
}

// Each case makes one answer 18 on the way: F5 on a, then Down to b.
struct BadAnswer {
  // Becomes the name of the test case, so it may hold only letters, digits and underscores.
  const char* source;
  // A plain function pointer takes only lambdas without captures, so the form and items are passed
  // in.
  void (*arrange)(Form& form, TestItem& a, TestItem& b);
};

class AnswerBeyond17 : public FormRun, public ::testing::WithParamInterface<BadAnswer> {};

TEST_P(AnswerBeyond17, StopsTheProgramWithError201) {
  // Must come before the run, since one source already answers at the start.
  GetParam().arrange(form_, a, b);
  EXPECT_EQ(ExitCodeOf([this] { RunScript({kF5, kDown}); }), 201);
}

INSTANTIATE_TEST_SUITE_P(
    EachSource, AnswerBeyond17,
    ::testing::Values(
        BadAnswer{"EnterAtTheStart", [](Form&, TestItem& a, TestItem&) { a.enter_answer = 18; }},
        BadAnswer{"HandleKey", [](Form&, TestItem& a, TestItem&) { a.key_answers[kF5] = 18; }},
        BadAnswer{"EnterOfTheTarget", [](Form&, TestItem&, TestItem& b) { b.enter_answer = 18; }},
        BadAnswer{"OnKey",
                  [](Form& form, TestItem&, TestItem&) {
                    form.OnKey = [](KeyCode&, uint8_t&, uint8_t&, uint16_t&) -> Action {
                      return 18;
                    };
                  }},
        BadAnswer{"OnLeave",
                  [](Form& form, TestItem&, TestItem&) {
                    // Reached through Down, which makes a leave; F5 alone would not call it.
                    form.OnLeave = [](uint16_t&) -> Action { return 18; };
                  }},
        BadAnswer{"OnEnter",
                  [](Form& form, TestItem&, TestItem&) {
                    // This hook is asked on a move and not for the item the run starts on, so it
                    // too needs the Down.
                    form.OnEnter = [](uint16_t&, uint16_t) -> Action { return 18; };
                  }}),
    [](const ::testing::TestParamInfo<BadAnswer>& param) { return param.param.source; });

TEST_F(FormRun, NoMemoryForANodeStopsTheProgramWith203) {
  Form form;
  // The form is built before the heap starts to refuse, so the failure falls on the node that
  // AddItem needs.
  test::HeapRefusal refusal;
  EXPECT_EQ(ExitCodeOf([&] { form.AddItem(a); }), 203);
}

}  // namespace
}  // namespace zv
