// The form's list of items: building it, drawing it and finding items in
// it; the hooks behind the form's own operations.
#include "form/form.h"

#include <new>

#include "input/char_classes.h"
#include "platform/halt.h"

namespace zv {

void Form::PreviewKey(KeyCode&, uint8_t&, uint8_t&) {}

void Form::Help(uint16_t id) {
  OnHelp(id);
}

Action Form::FormKeyAction(KeyCode& key, uint8_t& x, uint8_t& y, uint16_t& id) {
  return OnKey(key, x, y, id);
}

Action Form::FormEnterAction(uint16_t& id, uint16_t last_id) {
  return OnEnter(id, last_id);
}

Action Form::FormLeaveAction(uint16_t& id) {
  return OnLeave(id);
}

Form::~Form() {
  for (FormNode* node = Head; node != nullptr;) {
    FormNode* next = node->next;
    delete node;
    node = next;
  }
}

void Form::AddItem(FormItem& item) {
  auto* node = new (std::nothrow) FormNode{&item, nullptr, nullptr};
  if (node == nullptr) platform::RunError(platform::kHeapOverflow);
  if (Head == nullptr) {
    Head = Current = node;
    return;
  }
  FormNode* last = LastNode();
  last->next = node;
  node->previous = last;
}

void Form::Focus(const FormItem& item) {
  for (FormNode* node = Head; node != nullptr; node = node->next) {
    if (node->item == &item) Current = node;
  }
}

FormNode* Form::LastNode() const {
  FormNode* node = Head;
  while (node != nullptr && node->next != nullptr) node = node->next;
  return node;
}

FormNode* Form::Following(FormNode* node) const {
  return node->next != nullptr ? node->next : Head;
}

FormNode* Form::Preceding(FormNode* node) const {
  return node->previous != nullptr ? node->previous : LastNode();
}

void Form::DrawAll() {
  for (FormNode* node = Head; node != nullptr; node = node->next) {
    FormItem& item = *node->item;
    const DrawState state = !item.IsActive()  ? kInactiveLook
                            : node == Current ? kFocusedLook
                                              : kNormalLook;
    item.Draw(state);
    item.DrawLabel(state);
  }
}

FormNode* Form::FindByID(uint16_t id) const {
  for (FormNode* node = Head; node != nullptr; node = node->next) {
    if (node->item->GetID() == id) return node;
  }
  return nullptr;
}

// The focused item is asked first, then every item from the head, so each
// may raise EscFlag or HelpFlag on the way.
FormNode* Form::FindByKey(KeyCode key) {
  if (key == 0) return nullptr;
  if (Chars->IsLower(key)) key = Chars->UpCase(static_cast<uint8_t>(key));
  if (Focused().MatchesKey(key)) return Current;
  for (FormNode* node = Head; node != nullptr; node = node->next) {
    if (node->item->MatchesKey(key)) return node;
  }
  return nullptr;
}

FormNode* Form::FindByPosition(uint8_t x, uint8_t y) {
  if (Focused().HitTest(x, y)) return Current;
  for (FormNode* node = Head; node != nullptr; node = node->next) {
    if (node->item->HitTest(x, y)) return node;
  }
  return nullptr;
}

FormNode* Form::FirstSelectable() const {
  for (FormNode* node = Head; node != nullptr; node = node->next) {
    if (node->item->Selectable()) return node;
  }
  return nullptr;
}

// The next (or previous) active item round the list from the focused one;
// the focused one itself when no other is active.
FormNode* Form::NextActive(bool forward) const {
  FormNode* node = Current;
  do {
    node = forward ? Following(node) : Preceding(node);
    if (node->item->IsActive()) return node;
  } while (node != Current);
  return Current;
}

}  // namespace zv
