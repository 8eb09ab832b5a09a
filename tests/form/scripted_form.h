#pragma once
// Form runs driven by a script on the virtual clock: keys and left clicks,
// one second apart unless a test says otherwise, so no two clicks make a
// double click.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "form/form.h"
#include "form_fixture.h"
#include "input/key_input.h"
#include "test_items.h"

namespace zv {

class ScriptedForm : public FormTest {
 protected:
  static constexpr uint64_t kGap = 1000;
  // A click holds the button past the pause GetKey makes after a fresh
  // click, and lets go within the form's pause after a click on an item.
  static constexpr uint64_t kHold = 40;
  // Let go within GetKey's own pause: a click that is not reported again
  // when no pause of the form follows it.
  static constexpr uint64_t kQuickHold = 10;

  void Key(KeyCode code, uint64_t gap = kGap) {
    at_ += gap;
    pc_.clock.At(at_, [code] { Keys->QueueKey(code); });
  }
  void Script(std::initializer_list<KeyCode> codes) {
    for (const KeyCode code : codes) Key(code);
  }
  void Click(int column, int row, uint64_t gap = kGap, uint64_t hold = kHold) {
    at_ += gap;
    pc_.clock.At(at_, [this, column, row] {
      pc_.mouse.MoveToCell(column, row);
      pc_.mouse.Press(0);
    });
    pc_.clock.At(at_ + hold, [this] { pc_.mouse.Release(0); });
  }
  // Notes the time of every event the form takes, through its key hook.
  void TimeEvents() {
    form_.OnKey = [this](KeyCode&, uint8_t&, uint8_t&, uint16_t&) {
      event_ms_.push_back(pc_.clock.Milliseconds());
      return kNoAction;
    };
  }

  // Runs the form over the script so far and the given keys, then
  // KeyCode 600, which cancels any run that is still going.
  Action RunScript(std::initializer_list<KeyCode> codes) {
    Script(codes);
    Key(kCancelRequest);
    return form_.Run();
  }

  Form form_;
  uint64_t at_ = 0;
  std::vector<uint64_t> event_ms_;
};

// Three one-row items a, b and c in rows 2, 4 and 6, columns 10 to 14,
// logging what the form asks of them.
class ThreeItemForm : public ScriptedForm {
 protected:
  test::Log log;
  test::TestItem a{"a", 10, 2, 14, 2, &log};
  test::TestItem b{"b", 10, 4, 14, 4, &log};
  test::TestItem c{"c", 10, 6, 14, 6, &log};
};

}  // namespace zv
