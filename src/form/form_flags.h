#pragma once
// Requests raised while the Form searches its items: a cancel (the run ends
// with 4 at the next check) and help. Run clears both when it starts and
// when it ends.
namespace zv {

extern bool EscFlag;
extern bool HelpFlag;

}  // namespace zv
