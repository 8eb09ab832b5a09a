#include "form/form_flags.h"

namespace zv {

bool EscFlag = false;
bool HelpFlag = false;

}  // namespace zv
