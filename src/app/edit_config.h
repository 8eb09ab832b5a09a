#pragma once
// The editor: the painted screen, the twelve items on one form, and the
// save decision when the run ends.
#include "form/form_types.h"

namespace zv {

// The code the editor's last form run ended with.
extern Action EditResult;

// Shows the settings of Config on the form and runs it; any ending but
// Abort saves ZORVANE.CFG from the fields' texts. A save over a file that
// changed on disk since it was read is refused once, with a beep and a word
// on the hint bar; the saving key again, typed
// after that word shows, overwrites it.
void EditConfig();

}  // namespace zv
