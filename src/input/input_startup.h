#pragma once
#include "platform/pc.h"

namespace zv {

// Creates Chars, Mouse and Keys, in that order.
void StartInput(const platform::Pc& pc);

}  // namespace zv
