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
    act_ = kNoAction;
    do {
      Step();
    } while (!IsEnding(act_));
    // The run does not end while a button is still down.
    Mouse->WaitRelease();
    if (act_ != kCancel) Focused().Leave();
    result = act_;
  }
  if (!pointer_shown) Mouse->Hide();
  EscFlag = HelpFlag = false;
  return result;
}

void Form::Step() {
  Keys->GetKey();
  key_ = Keys->LastKey();
  x_ = Keys->LastCol();
  y_ = Keys->LastRow();
  PreviewKey(key_, x_, y_);
  uint16_t id = 0;
  Action hook = kCancel;
  if (key_ != kCancelRequest) {
    id = Focused().GetID();
    hook = CheckedAction(FormKeyAction(key_, x_, y_, id));
  }
  if (IsEnding(hook)) {
    act_ = hook;
    return;
  }
  if (hook == kRedraw) DrawAll();
  // A hook that names another item sends the event there.
  target_ = Focused().GetID() != id ? FindByID(id) : FindByKey(key_);
  if (target_ == nullptr && OfferToFocused()) return;
  if (target_ != nullptr) MoveFocus();
}

// An event that neither a hook nor a hotkey claimed: a left click targets
// the item under the pointer, anything else goes to the focused item. True
// when the step is done with the event.
bool Form::OfferToFocused() {
  if (!IsLeftClick(key_)) {
    act_ = CheckedAction(Focused().HandleKey(key_, x_, y_));
    ApplyAction();
    return false;
  }
  target_ = FindByPosition(x_, y_);
  if (target_ == nullptr) return true;
  bool handled = false;
  if (target_ == Current) {
    act_ = CheckedAction(Focused().HandleKey(key_, x_, y_));
    ApplyAction();
    handled = true;
  }
  Delay(kClickPauseMs);
  return handled;
}

// Takes the focus to the target: the focused item and the leave hook may
// refuse, the enter hook may send it on, and the target's own answer is
// applied. Repeated passes (again) do not ask Leave again.
void Form::MoveFocus() {
  bool again = false;
  do {
    if (EscFlag) {
      act_ = kCancel;
      return;
    }
    if (HelpFlag) {
      Help(Focused().GetID());
      act_ = kNoAction;
      HelpFlag = false;
      return;
    }
    if (!again) {
      if (!Focused().Leave()) {
        act_ = kNoAction;
        return;
      }
      if (Focused().IsActive() && !AskLeaveHook()) return;
    }
    if (!EnterTarget(again)) return;
    ApplyAction();
  } while (again || IsMove(act_));
}

// False when the step ends here.
bool Form::AskLeaveHook() {
  uint16_t id = Focused().GetID();
  const Action hook = CheckedAction(FormLeaveAction(id));
  if (IsEnding(hook)) {
    act_ = hook;
    return false;
  }
  if (hook == kRedraw) {
    DrawAll();
    Focused().Draw(kNormalLook);
    Focused().DrawLabel(kNormalLook);
  }
  if (id == kVetoID) {
    act_ = kNoAction;
    Focused().Draw(kFocusedLook);
    return false;
  }
  // An identifier no item has leaves the target as it was.
  if (id != Focused().GetID()) {
    if (FormNode* named = FindByID(id)) target_ = named;
  }
  return true;
}

// An active target takes the focus; an inactive one only answers. False
// when the step ends here.
bool Form::EnterTarget(bool& again) {
  FormItem& item = *target_->item;
  if (!item.IsActive()) {
    act_ = CheckedAction(item.Enter(key_, x_, y_));
    // Only a move goes on from here; any other answer would find the same
    // item again and again.
    again = IsMove(act_);
    return true;
  }
  Current = target_;
  uint16_t id = item.GetID();
  const Action hook = CheckedAction(FormEnterAction(id, last_id_));
  if (IsEnding(hook)) {
    act_ = hook;
    return false;
  }
  if (hook == kRedraw) DrawAll();
  if (id != item.GetID()) {
    if (FormNode* named = FindByID(id)) {
      again = true;
      target_ = named;
      act_ = kNoAction;
      return true;
    }
  }
  again = false;
  RecordLastID(item);
  act_ = CheckedAction(item.Enter(key_, x_, y_));
  return true;
}

// Items with identifier 0 are never recorded.
void Form::RecordLastID(const FormItem& item) {
  const uint16_t id = item.GetID();
  if (id == 0) return;
  if (id != kNoReturnID || (key_ != kLeftClick && key_ != item.GetHotkey())) last_id_ = id;
}

void Form::ApplyAction() {
  switch (act_) {
    case kNextItem:
      target_ = NextActive(true);
      break;
    case kPreviousItem:
      target_ = NextActive(false);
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
      act_ = CheckedAction(Focused().Enter(0, x_, y_));
      break;
    default:
      break;
  }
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
