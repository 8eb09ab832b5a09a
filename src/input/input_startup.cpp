#include "input/input_startup.h"

namespace zv {

void StartInput(const platform::Pc&) {}

}  // namespace zv
