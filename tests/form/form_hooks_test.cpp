// The identifier machinery of the edit loop: hooks that name other items,
// the veto, help and the last identifier, and change notices.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "form/form.h"
#include "scripted_form.h"
#include "test_items.h"

namespace zv {
namespace {

using test::EnterLine;
using test::HandleLine;
using test::LeaveLine;
using test::Log;
using test::TestItem;

// Items a, b and c with identifiers 1, 2 and 3; Down answers next, F1 help.
class FormHooks : public ThreeItemForm {
 protected:
  // The base runs first. The order of AddItem is the order in which next and previous walk, so a,
  // b, c must be added in this sequence to match their identifiers.
  void SetUp() override {
    ThreeItemForm::SetUp();
    uint16_t id = 1;
    for (TestItem* item : {&a, &b, &c}) {
      item->SetID(id++);
      item->key_answers = {{kDown, kNextItem}, {kF1, kHelp}};
      form_.AddItem(*item);
    }
  }
};

TEST_F(FormHooks, AKeyHookThatNamesAnItemSendsTheEventThere) {
  form_.OnKey = [](KeyCode& key, uint8_t&, uint8_t&, uint16_t& id) {
    // A changed identifier redirects the key: F5 takes the focus from a to c, and c gets F5 as its
    // Enter key, not through HandleKey.
    if (key == kF5) id = 3;
    if (key == kF6) id = 99;  // no such item: the focused one gets the key
    return kNoAction;
  };
  RunScript({kF5, kF6});
  EXPECT_EQ(log,
            (Log{EnterLine("a", 0), LeaveLine("a"), EnterLine("c", kF5), HandleLine("c", kF6)}));
}

TEST_F(FormHooks, ALeaveHookThatNamesAnItemTakesTheFocusThere) {
  form_.OnLeave = [](uint16_t& id) {
    // The hook receives the identifier of the item being left. Down alone would go to b; naming 3
    // overrides that move, and c is still entered with the key that started it.
    if (id == 1) id = 3;
    return kNoAction;
  };
  RunScript({kDown});
  EXPECT_EQ(
      log, (Log{EnterLine("a", 0), HandleLine("a", kDown), LeaveLine("a"), EnterLine("c", kDown)}));
}

TEST_F(FormHooks, ALeaveHookVetoKeepsTheFocusAndDrawsItFocusedAgain) {
  form_.OnLeave = [](uint16_t& id) {
    // The veto comes after a's own Leave has agreed, so a has already drawn itself in the normal
    // look.
    id = kVetoID;
    return kNoAction;
  };
  RunScript({kDown});
  EXPECT_EQ(log, (Log{EnterLine("a", 0), HandleLine("a", kDown), LeaveLine("a")}));
  // Only a draw by the form after the veto can make the focused look the last one, since a is not
  // entered again.
  EXPECT_EQ(a.drawn.back(), kFocusedLook);
  EXPECT_EQ(form_.CurrentItem(), &a);
}

TEST_F(FormHooks, AnEnterHookThatNamesAnItemPassesTheFocusOnWithoutEnteringTheFirst) {
  std::vector<std::pair<uint16_t, uint16_t>> calls;
  form_.OnEnter = [&](uint16_t& id, uint16_t last_id) {
    calls.emplace_back(id, last_id);
    // Naming another item makes the form ask again for that item, so the hook must stop
    // redirecting at some point. Here 3 is left alone.
    if (id == 2) id = 3;
    return kNoAction;
  };
  RunScript({kDown, kDown});
  EXPECT_EQ(log,
            (Log{EnterLine("a", 0), HandleLine("a", kDown), LeaveLine("a"), EnterLine("c", kDown),
                 HandleLine("c", kDown), LeaveLine("c"), EnterLine("a", kDown)}));
  // Down from a asks for 2, then for 3 after the redirect, both with 1 as the last identifier
  // because b was never entered. Down from c wraps to a and asks for 1, with 3 now recorded.
  EXPECT_EQ(calls, (std::vector<std::pair<uint16_t, uint16_t>>{{2, 1}, {3, 1}, {1, 3}}));
}

TEST_F(FormHooks, EndingHooksEndTheRun) {
  form_.OnEnter = [](uint16_t&, uint16_t) { return kFinish; };
  Key(kDown);
  EXPECT_EQ(form_.Run(), kFinish);
  // The focus had moved before the hook answered; the end leaves b.
  EXPECT_EQ(log, (Log{EnterLine("a", 0), HandleLine("a", kDown), LeaveLine("a"), LeaveLine("b")}));

  // The first run ended with the focus on b, so the second starts there. Down asks b to leave, the
  // hook's 12 ends the run, and the end leaves b once more, which gives two Leave lines.
  log.clear();
  form_.OnEnter = [](uint16_t&, uint16_t) { return kNoAction; };
  form_.OnLeave = [](uint16_t&) { return Action{12}; };
  Key(kDown);
  EXPECT_EQ(form_.Run(), 12);
  EXPECT_EQ(log, (Log{EnterLine("b", 0), HandleLine("b", kDown), LeaveLine("b"), LeaveLine("b")}));
}

TEST_F(FormHooks, HelpReturnsTheFocusToTheLastRecordedItem) {
  // c is reached by a click, so its identifier FFFFh is not recorded.
  c.SetID(kNoReturnID);
  std::vector<uint16_t> helped;
  form_.OnHelp = [&](uint16_t id) { helped.push_back(id); };
  // Down moves to b and records identifier 2, the one that help later uses.
  Key(kDown);
  Click(12, 6);
  Key(kF1);
  Key(kCancelRequest);
  form_.Run();
  // F1 goes to c first, which answers help. The form then leaves c and enters b with key 0, as no
  // key caused that move.
  EXPECT_EQ(log, (Log{EnterLine("a", 0), HandleLine("a", kDown), LeaveLine("a"),
                      EnterLine("b", kDown), LeaveLine("b"), EnterLine("c", kLeftClick),
                      HandleLine("c", kF1), LeaveLine("c"), EnterLine("b", 0)}));
  EXPECT_EQ(helped, std::vector<uint16_t>{2});
  EXPECT_EQ(form_.CurrentItem(), &b);
}

TEST_F(FormHooks, HelpForAnUnrecordedItemBeepsAndEntersTheFocusedItemAgain) {
  // With identifier 0 on every item nothing is recorded for help to return to. The form beeps and
  // enters a again without a Leave before it.
  for (TestItem* item : {&a, &b, &c}) item->SetID(0);
  RunScript({kF1});
  EXPECT_EQ(log, (Log{EnterLine("a", 0), HandleLine("a", kF1), EnterLine("a", 0)}));
  ASSERT_EQ(pc_.speaker.Tones().size(), 1u);
  EXPECT_EQ(pc_.speaker.Tones()[0].hertz, 2000);
}

// An item that logs the notice protocol: it posts `post`, uses a notice up
// when `consume`, replies `reply_once` to the first one it takes, and
// re-arms a finished notice once when `rearm`.
class NoticeItem : public TestItem {
 public:
  // The base is built before the members, so it gets a copy of the name, and only then is the
  // string moved into name_. The log pointer is dereferenced here and must not be null.
  NoticeItem(std::string name, int row, Log* log)
      : TestItem(name, 10, row, 14, row, log), name_(std::move(name)), log_(*log) {}
  void PostNotice(Notice& notice) override { notice = post; }
  void TakeNotice(Notice& notice, Notice& reply) override {
    log_.push_back(name_ + " takes " + std::to_string(notice[0]));
    // A first element of 0 marks a notice as used up and stops it from reaching further items.
    if (consume) notice[0] = 0;
    // The exchange empties reply_once, so later notices get an empty reply and the replies cannot
    // go on without end.
    reply = std::exchange(reply_once, Notice{});
  }
  void NoticeDone(Notice& notice) override {
    log_.push_back(name_ + " done " + std::to_string(notice[0]));
    // A first element other than 0 on return sends the notice out again. The flag is cleared
    // below, so this happens once.
    if (rearm) notice[0] = 5;
    rearm = false;
  }

  Notice post{};
  Notice reply_once{};
  bool consume = false;
  bool rearm = false;

 private:
  std::string name_;
  Log& log_;
};

class FormNotices : public ThreeItemForm {
 protected:
  void SetUp() override {
    ThreeItemForm::SetUp();
    // The notices travel in this order, with p after r. The items a, b and c of the base are not
    // added, so p has the focus when F2 arrives.
    for (NoticeItem* item : {&p, &q, &r}) form_.AddItem(*item);
    p.key_answers[kF2] = kPassNotice;
    p.post = {7, 0, 0, 0};
  }
  Log Pass() {
    Key(kF2);
    Key(kCancelRequest);
    form_.Run();
    Log notices;
    // Enter, HandleKey and Leave lines are dropped, which leaves the notice traffic alone.
    for (const std::string& line : log) {
      if (line.find("takes") != std::string::npos || line.find("done") != std::string::npos) {
        notices.push_back(line);
      }
    }
    return notices;
  }

  // Hides the log of the base class; p, q and r write to this one.
  Log log;
  NoticeItem p{"p", 2, &log};
  NoticeItem q{"q", 4, &log};
  NoticeItem r{"r", 6, &log};
};

TEST_F(FormNotices, ANoticeNobodyUsesGoesRoundOnceBackToItsOrigin) {
  EXPECT_EQ(Pass(), (Log{"q takes 7", "r takes 7", "p takes 7", "p done 7"}));
}

TEST_F(FormNotices, AnItemThatUsesTheNoticeUpEndsItsRound) {
  q.consume = true;
  EXPECT_EQ(Pass(), (Log{"q takes 7", "p done 0"}));
}

TEST_F(FormNotices, ARearmedNoticeGoesRoundAgainFromItsOrigin) {
  q.consume = true;
  p.rearm = true;
  // q uses up 7 and p re-arms it as 5. That 5 reaches q, which uses it up as well, and p is told
  // of 0. Then r and p take 5 too, so p hears of three endings in all.
  EXPECT_EQ(Pass(), (Log{"q takes 7", "p done 0", "q takes 5", "p done 0", "r takes 5", "p takes 5",
                         "p done 5"}));
}

TEST_F(FormNotices, AReplyTravelsFromTheItemThatGaveIt) {
  r.reply_once = {9, 0, 0, 0};
  // The reply 9 makes its whole round from r, through p and q and back to r, before the 7 goes on
  // to p and ends there.
  EXPECT_EQ(Pass(), (Log{"q takes 7", "r takes 7", "p takes 9", "q takes 9", "r takes 9",
                         "r done 9", "p takes 7", "p done 7"}));
}

TEST_F(FormNotices, NoNoticePostedPassesNothing) {
  // An all-zero notice counts as none, so neither TakeNotice nor NoticeDone is called.
  p.post = {};
  EXPECT_TRUE(Pass().empty());
}

}  // namespace
}  // namespace zv
