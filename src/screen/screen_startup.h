#pragma once
#include "platform/pc.h"

namespace zv {

// Creates Display, Look, Screen (bound to the display) with ScrollLook and
// ShadowLook, then reloads the start-up records, in that order.
void StartScreen(const platform::Pc& pc);

}  // namespace zv
