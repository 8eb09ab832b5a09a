#include "app/edit_config.h"

#include <memory>
#include <optional>

#include "app/config_file.h"
#include "app/editor_items.h"
#include "app/editor_screen.h"
#include "form/form.h"
#include "form/form_colors.h"
#include "input/key_input.h"
#include "screen/look.h"

namespace zv {

Action EditResult = kNoAction;

namespace {

constexpr char kChangedOnDisk[] = "ZORVANE.CFG changed on disk: save again to overwrite it";

void SetEditorColors() {
  FormLook->SetFieldColors(0x71, 0x07, 0x0F, 0x7E);
  FormLook->SetLabelColors(0x70, 0x7F, 0x74, 0x7F);
  FormLook->SetButtonColors(0x17, 0x1F, 0x1F, 0x1C);
}

// A number field that the reader could not take back (empty, "-", "1.5")
// would make the next start stop or shift every later value; such a save
// is refused and the operator sent back to the field. Answers whether the
// run may end.
bool AcceptForSaving(const EditorItems& items, Form& form, bool& problem_shown) {
  const std::optional<UnreadableNumber> unreadable = items.FirstUnreadableNumber();
  if (!unreadable) return true;
  BeepForRefusal();
  ShowProblem(unreadable->label + " needs a whole number, -32768..32767");
  form.Focus(*unreadable->field);
  problem_shown = true;
  return false;
}

// Another writer changed the file since it was read: the save is refused
// once, and the saving key again overwrites what is there now. A saving key
// typed before the warning showed (a double press, keys typed ahead) is
// refused the same way, so the warning is never passed over unseen.
class ChangeWarning {
 public:
  bool Saved(const EditorItems& items) {
    const bool typed_after = warned_at_ != Keys->Waits();
    if (typed_after && SaveConfig(items.Texts())) return true;
    BeepForRefusal();
    ShowProblem(kChangedOnDisk);
    shown_ = true;
    warned_at_ = Keys->Waits();
    return false;
  }
  // Any key after the warning brings the usual hint back.
  void KeyRead() {
    if (shown_) ShowHint();
    shown_ = false;
  }

 private:
  bool shown_ = false;
  std::optional<uint32_t> warned_at_;
};

}  // namespace

void EditConfig() {
  PaintEditorScreen();
  Form form;
  EditorItems items;
  SetEditorColors();
  for (const std::unique_ptr<TextField>& field : items.fields) form.AddItem(*field);
  form.AddItem(items.save);
  form.AddItem(items.abort);
  form.AddItem(items.hotkeys);
  // The usual hint comes back once the operator moves on from a problem.
  bool problem_shown = false;
  form.OnLeave = [&problem_shown](uint16_t&) {
    if (problem_shown) ShowHint();
    problem_shown = false;
    return kNoAction;
  };
  // What the load found that the editor would not keep, until the operator
  // moves on.
  if (!ConfigFindings.empty()) {
    ShowProblem(FitHintBar(kConfigFileName, ConfigFindings.front()));
    problem_shown = true;
  }
  ChangeWarning change;
  form.OnKey = [&change](KeyCode&, uint8_t&, uint8_t&, uint16_t&) {
    change.KeyRead();
    return kNoAction;
  };
  do {
    EditResult = form.Run();
  } while (EditResult != kCancel &&
           !(AcceptForSaving(items, form, problem_shown) && change.Saved(items)));
}

}  // namespace zv
