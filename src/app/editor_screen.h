#pragma once
// The editor's painted screen: backdrop, title bars, the panel with its
// shadow, the help-message bar and the hint bar.
#include <string>
#include <string_view>

namespace zv {

void PaintEditorScreen();

// The hint bar (row 22): its usual hint, or a problem the operator must
// fix before the file can be saved.
void ShowHint();
void ShowProblem(std::string_view text);
// A text for the hint bar: whole when it fits, else without a reason in
// brackets, else the file's name and what follows its last ": ", else cut.
std::string FitHintBar(const std::string& name, const std::string& words);

}  // namespace zv
