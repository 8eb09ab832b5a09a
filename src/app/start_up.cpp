/*
 * The static owner keeps platform::Console valid after StartUp returns, and the console is set
 * before input and screen start.
 */
#include "app/start_up.h"

#include <memory>

#include "input/input_startup.h"
#include "platform/console.h"
#include "screen/screen_startup.h"

namespace zv {

void StartUp(const platform::Pc& pc) {
  static std::unique_ptr<platform::ConsoleServices> console;
  console = std::make_unique<platform::ConsoleServices>(pc.video);
  platform::Console = console.get();
  StartInput(pc);
  StartScreen(pc);
}

}  // namespace zv
