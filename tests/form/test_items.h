#pragma once
// Small items for form tests: a rectangle of the test's choosing, answers
// it sets, and a log of what the Form asked.
#include <map>
#include <string>
#include <vector>

#include "form/form_item.h"
#include "form/labeled_item.h"

namespace zv::test {

using Log = std::vector<std::string>;

// A bare FormItem with only Enter of its own.
class PlainItem : public FormItem {
 public:
  PlainItem(int x1, int y1, int x2, int y2, bool active = true) {
    X1 = static_cast<int8_t>(x1);
    Y1 = static_cast<int8_t>(y1);
    X2 = static_cast<int8_t>(x2);
    Y2 = static_cast<int8_t>(y2);
    Active = active;
  }
  Action Enter(KeyCode, uint8_t, uint8_t) override { return kNoAction; }
  void Draw(DrawState state) override { drawn.push_back(state); }

  std::vector<DrawState> drawn;
};

// A labeled item that logs "<name> Enter <key>", "<name> HandleKey <key>"
// and "<name> Leave", and answers what the test asks for.
class TestItem : public LabeledItem {
 public:
  TestItem(std::string name, int x1, int y1, int x2, int y2, Log* log = nullptr)
      : name_(std::move(name)), log_(log) {
    X1 = static_cast<int8_t>(x1);
    Y1 = static_cast<int8_t>(y1);
    X2 = static_cast<int8_t>(x2);
    Y2 = static_cast<int8_t>(y2);
  }

  void SetActive(bool active) { Active = active; }
  void SetID(uint16_t id) { ID = id; }
  void SetSelectable(bool selectable) { selectable_ = selectable; }

  bool Selectable() override { return selectable_; }
  void Draw(DrawState state) override { drawn.push_back(state); }
  Action Enter(KeyCode key, uint8_t, uint8_t) override {
    Note("Enter " + std::to_string(key));
    Draw(kFocusedLook);
    return enter_answer;
  }
  Action HandleKey(KeyCode key, uint8_t, uint8_t) override {
    Note("HandleKey " + std::to_string(key));
    const auto answer = key_answers.find(key);
    return answer == key_answers.end() ? kNoAction : answer->second;
  }
  bool Leave() override {
    Note("Leave");
    if (leave_answer) Draw(kNormalLook);
    return leave_answer;
  }

  Action enter_answer = kNoAction;
  bool leave_answer = true;
  std::map<KeyCode, Action> key_answers;
  std::vector<DrawState> drawn;

 private:
  void Note(const std::string& what) {
    if (log_ != nullptr) log_->push_back(name_ + " " + what);
  }

  std::string name_;
  Log* log_;
  bool selectable_ = true;
};

}  // namespace zv::test
