#pragma once
// A form: the items of one screen in display and Tab order, and the edit
// loop that gives each key or mouse event to a hook, to the item it
// targets, or to the item with the focus. The form owns its list nodes
// only; the items belong to whoever made them.
#include <cstdint>
#include <functional>

#include "form/form_item.h"
#include "form/form_step.h"
#include "form/form_types.h"
#include "input/key_codes.h"
#include "screen/look.h"

namespace zv {

// Cancels a run from the key stream; no input device produces it.
inline constexpr KeyCode kCancelRequest = 600;
// An identifier a leave hook answers to keep the focus where it is.
inline constexpr uint16_t kVetoID = 0xFFFE;
// An identifier that help never returns the focus to, and that is kept as
// the last one only when the item was reached by neither a click nor its
// hotkey.
inline constexpr uint16_t kNoReturnID = 0xFFFF;

struct FormNode {
  FormItem* item;
  FormNode* next;
  FormNode* previous;
};

class Form {
 public:
  Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // May change an event before anything else sees it.
  virtual void PreviewKey(KeyCode& key, uint8_t& x, uint8_t& y);
  virtual void Help(uint16_t id);
  virtual Action FormKeyAction(KeyCode& key, uint8_t& x, uint8_t& y, uint16_t& id);
  virtual Action FormEnterAction(uint16_t& id, uint16_t last_id);
  virtual Action FormLeaveAction(uint16_t& id);
  // Releases the nodes; the items are not touched.
  virtual ~Form();

  // Appends the item; the first one added starts with the focus. No memory
  // for the node is run-time error 203.
  void AddItem(FormItem& item);
  // Draws every item and runs the edit loop until an ending Action, which
  // it returns; 0 at once when no item is selectable.
  Action Run();
  // Gives `item` the focus for the next run; an item that is not on the
  // form changes nothing.
  void Focus(const FormItem& item);
  // The item with the focus; it keeps it from one run to the next.
  FormItem* CurrentItem() const { return Current == nullptr ? nullptr : Current->item; }

  std::function<Action(KeyCode& key, uint8_t& x, uint8_t& y, uint16_t& id)> OnKey =
      [](KeyCode&, uint8_t&, uint8_t&, uint16_t&) { return kNoAction; };
  std::function<Action(uint16_t& id)> OnLeave = [](uint16_t&) { return kNoAction; };
  std::function<Action(uint16_t& id, uint16_t last_id)> OnEnter = [](uint16_t&, uint16_t) {
    return kNoAction;
  };
  std::function<void(uint16_t id)> OnHelp = [](uint16_t) { Beep(); };

 private:
  FormItem& Focused() const { return *Current->item; }
  FormNode* LastNode() const;
  FormNode* Following(FormNode* node) const;
  FormNode* Preceding(FormNode* node) const;
  void DrawAll();
  FormNode* FindByID(uint16_t id) const;
  FormNode* FindByKey(KeyCode key);
  FormNode* FindByPosition(uint8_t x, uint8_t y);
  FormNode* FirstSelectable() const;
  FormNode* NextActive(bool forward) const;

  // The edit loop (form_loop.cpp).
  Action Step(FormEvent event);
  StepDecision OfferToFocused(const FormEvent& event);
  StepDecision AnswerOfFocused(const FormEvent& event, StepGoes goes);
  Action MoveFocus(const FormEvent& event, FormNode* target);
  StepDecision LeaveFocused(FormNode* target);
  StepDecision AskLeaveHook(FormNode* target);
  StepDecision EnterTarget(const FormEvent& event, FormNode* target);
  void RecordLastID(const FormItem& item, KeyCode key);
  StepDecision ApplyAction(StepDecision decision, const FormEvent& event);
  void PassNotice(Notice notice, FormNode* origin);

  FormNode* Head = nullptr;
  FormNode* Current = nullptr;
  // The identifier help returns the focus to; kept from one event to the
  // next for the length of a run.
  uint16_t last_id_ = 0;
};

}  // namespace zv
