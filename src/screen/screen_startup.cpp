#include "screen/screen_startup.h"

namespace zv {

void StartScreen(const platform::Pc&) {}

}  // namespace zv
