#pragma once
#include "platform/pc.h"

namespace zv {

// Builds every global, bottom up, from the given PC. Tests call it afresh
// with a fake PC; the objects of an earlier call are dropped.
void StartUp(const platform::Pc& pc);

}  // namespace zv
