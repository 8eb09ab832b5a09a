#pragma once
// The editor's painted screen: backdrop, title bars, the panel with its
// shadow, the help-message bar and the hint bar.
#include <string_view>

namespace zv {

void PaintEditorScreen();

// The hint bar (row 22): its usual hint, or a problem the operator must
// fix before the file can be saved.
void ShowHint();
void ShowProblem(std::string_view text);

}  // namespace zv
