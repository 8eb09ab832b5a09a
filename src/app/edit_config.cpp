#include "app/edit_config.h"

#include <memory>
#include <optional>

#include "app/config_file.h"
#include "app/editor_items.h"
#include "app/editor_screen.h"
#include "form/form.h"
#include "form/form_colors.h"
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
  Beep();
  ShowProblem(unreadable->label + " needs a whole number, -32768..32767");
  form.Focus(*unreadable->field);
  problem_shown = true;
  return false;
}

// Another writer changed the file since it was read: the save is refused
// once, and the saving key again overwrites what is there now.
bool Saved(const EditorItems& items, bool& change_shown) {
  if (SaveConfig(items.Texts())) return true;
  Beep();
  ShowProblem(kChangedOnDisk);
  change_shown = true;
  return false;
}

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
  // Any key after a refused save brings the usual hint back.
  bool change_shown = false;
  form.OnKey = [&change_shown](KeyCode&, uint8_t&, uint8_t&, uint16_t&) {
    if (change_shown) ShowHint();
    change_shown = false;
    return kNoAction;
  };
  do {
    EditResult = form.Run();
  } while (EditResult != kCancel &&
           !(AcceptForSaving(items, form, problem_shown) && Saved(items, change_shown)));
}

}  // namespace zv
