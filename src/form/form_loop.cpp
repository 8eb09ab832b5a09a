// The edit loop: a run, one event at a time, and what each Action does.
#include "form/form.h"
#include "form/form_flags.h"
#include "input/key_input.h"
#include "input/mouse_input.h"

namespace zv {

namespace {

// After a click lands on an item, so that one press does not act twice.
constexpr uint16_t kClickPauseMs = 175;

bool IsLeftClick(KeyCode key) {
  return key == kLeftClick || key == kLeftDoubleClick;
}

bool IsMove(Action act) {
  return act == kNextItem || act == kPreviousItem;
}

// The event the key stream holds now.
FormEvent ReadEvent() {
  Keys->GetKey();
  return {Keys->LastKey(), Keys->LastCol(), Keys->LastRow()};
}

}  // namespace

Action Form::Run() {
  EscFlag = HelpFlag = false;
  DrawAll();
  const bool pointer_shown = Mouse->Visible();
  if (!pointer_shown) Mouse->Show();
  if (Current == nullptr || !Focused().Selectable()) Current = FirstSelectable();
  Action result = kNoAction;
  if (Current != nullptr) {
    CheckedAction(Focused().Enter(0, 0, 0));
    last_id_ = Focused().GetID();
    do {
      result = Step(ReadEvent());
    } while (!IsEnding(result));
    // The run does not end while a button is still down.
    Mouse->WaitRelease();
    if (result != kCancel) Focused().Leave();
  }
  if (!pointer_shown) Mouse->Hide();
  EscFlag = HelpFlag = false;
  return result;
}

Action Form::Step(FormEvent event) {
  PreviewKey(event.key, event.x, event.y);
  uint16_t id = 0;
  Action hook = kCancel;
  if (event.key != kCancelRequest) {
    id = Focused().GetID();
    hook = CheckedAction(FormKeyAction(event.key, event.x, event.y, id));
  }
  if (IsEnding(hook)) return hook;
  if (hook == kRedraw) DrawAll();
  // A hook that names another item sends the event there.
  FormNode* target = Focused().GetID() != id ? FindByID(id) : FindByKey(event.key);
  if (target == nullptr) {
    const StepDecision offered = OfferToFocused(event);
    if (offered.goes == StepGoes::kStop || offered.target == nullptr) return offered.act;
    target = offered.target;
  }
  return MoveFocus(event, target);
}

// An event that neither a hook nor a hotkey claimed: a left click targets
// the item under the pointer, anything else goes to the focused item. A
// stop when the step is done with the event.
StepDecision Form::OfferToFocused(const FormEvent& event) {
  if (!IsLeftClick(event.key)) return AnswerOfFocused(event, StepGoes::kOn);
  FormNode* under = FindByPosition(event.x, event.y);
  if (under == nullptr) return {StepGoes::kStop, kNoAction, nullptr};
  StepDecision decision{StepGoes::kOn, kNoAction, under};
  if (under == Current) decision = AnswerOfFocused(event, StepGoes::kStop);
  Delay(kClickPauseMs);
  return decision;
}

StepDecision Form::AnswerOfFocused(const FormEvent& event, StepGoes goes) {
  const Action act = CheckedAction(Focused().HandleKey(event.key, event.x, event.y));
  return ApplyAction({goes, act, nullptr}, event);
}

// Takes the focus to the target: the focused item and the leave hook may
// refuse, the enter hook may send it on, and the target's own answer is
// applied. Passes that go round again do not ask Leave again.
Action Form::MoveFocus(const FormEvent& event, FormNode* target) {
  StepDecision decision{StepGoes::kOn, kNoAction, target};
  do {
    if (EscFlag) return kCancel;
    if (HelpFlag) {
      Help(Focused().GetID());
      HelpFlag = false;
      return kNoAction;
    }
    if (decision.goes != StepGoes::kAgain) {
      decision = LeaveFocused(decision.target);
      if (decision.goes == StepGoes::kStop) return decision.act;
    }
    decision = EnterTarget(event, decision.target);
    if (decision.goes == StepGoes::kStop) return decision.act;
    decision = ApplyAction(decision, event);
  } while (decision.goes == StepGoes::kAgain || IsMove(decision.act));
  return decision.act;
}

// The focused item, and the leave hook while the item is active, may keep
// the focus; the hook may name another target.
StepDecision Form::LeaveFocused(FormNode* target) {
  if (!Focused().Leave()) return {StepGoes::kStop, kNoAction, nullptr};
  if (!Focused().IsActive()) return {StepGoes::kOn, kNoAction, target};
  return AskLeaveHook(target);
}

StepDecision Form::AskLeaveHook(FormNode* target) {
  uint16_t id = Focused().GetID();
  const Action hook = CheckedAction(FormLeaveAction(id));
  if (IsEnding(hook)) return {StepGoes::kStop, hook, nullptr};
  if (hook == kRedraw) {
    DrawAll();
    Focused().Draw(kNormalLook);
    Focused().DrawLabel(kNormalLook);
  }
  if (id == kVetoID) {
    Focused().Draw(kFocusedLook);
    return {StepGoes::kStop, kNoAction, nullptr};
  }
  // An identifier no item has leaves the target as it was.
  if (id != Focused().GetID()) {
    if (FormNode* named = FindByID(id)) target = named;
  }
  return {StepGoes::kOn, kNoAction, target};
}

// An active target takes the focus; an inactive one only answers.
StepDecision Form::EnterTarget(const FormEvent& event, FormNode* target) {
  FormItem& item = *target->item;
  if (!item.IsActive()) {
    const Action act = CheckedAction(item.Enter(event.key, event.x, event.y));
    // Only a move goes on from here; any other answer would find the same
    // item again and again.
    return {IsMove(act) ? StepGoes::kAgain : StepGoes::kOn, act, target};
  }
  Current = target;
  uint16_t id = item.GetID();
  const Action hook = CheckedAction(FormEnterAction(id, last_id_));
  if (IsEnding(hook)) return {StepGoes::kStop, hook, target};
  if (hook == kRedraw) DrawAll();
  if (id != item.GetID()) {
    if (FormNode* named = FindByID(id)) return {StepGoes::kAgain, kNoAction, named};
  }
  RecordLastID(item, event.key);
  return {StepGoes::kOn, CheckedAction(item.Enter(event.key, event.x, event.y)), target};
}

// Items with identifier 0 are never recorded.
void Form::RecordLastID(const FormItem& item, KeyCode key) {
  const uint16_t id = item.GetID();
  if (id == 0) return;
  if (id != kNoReturnID || (key != kLeftClick && key != item.GetHotkey())) last_id_ = id;
}

// A move names the next target; help may move the focus back and takes
// the answer of the item it lands on.
StepDecision Form::ApplyAction(StepDecision decision, const FormEvent& event) {
  switch (decision.act) {
    case kNextItem:
      decision.target = NextActive(true);
      break;
    case kPreviousItem:
      decision.target = NextActive(false);
      break;
    case kRedraw:
      DrawAll();
      break;
    case kPassNotice: {
      Notice notice{};
      Focused().PostNotice(notice);
      if (notice[0] != 0) PassNotice(notice, Current);
      break;
    }
    case kHelp:
      Help(last_id_);
      if (last_id_ != 0 && last_id_ != kNoReturnID && Focused().Leave()) {
        if (FormNode* named = FindByID(last_id_)) Current = named;
      }
      decision.act = CheckedAction(Focused().Enter(0, event.x, event.y));
      break;
    default:
      break;
  }
  return decision;
}

// Offers the notice to every other item round the list from its origin; a
// reply travels the same way from the item that gave it. The origin hears
// when an item used the notice up, and may send it round again.
void Form::PassNotice(Notice notice, FormNode* origin) {
  FormNode* node = origin;
  do {
    node = Following(node);
    Notice reply{};
    node->item->TakeNotice(notice, reply);
    if (reply[0] != 0) PassNotice(reply, node);
    if (notice[0] == 0) {
      origin->item->NoticeDone(notice);
      if (notice[0] == 0) return;
      PassNotice(notice, origin);
    }
  } while (node != origin);
  origin->item->NoticeDone(notice);
}

}  // namespace zv
