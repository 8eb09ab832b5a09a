/*
 * Builds the input objects into function-local statics, which keep them alive after the call for
 * the globals to point at.
 */
#include "input/input_startup.h"

#include <memory>

#include "input/char_classes.h"
#include "input/key_input.h"
#include "input/mouse_input.h"

namespace zv {

void StartInput(const platform::Pc& pc) {
  static std::unique_ptr<CharClasses> chars;
  static std::unique_ptr<MouseInput> mouse;
  static std::unique_ptr<KeyInput> keys;
  chars = std::make_unique<CharClasses>();
  Chars = chars.get();
  mouse = std::make_unique<MouseInput>(pc.mouse, &pc.wait);
  Mouse = mouse.get();
  // A scan code still held from before would be handed out by the first ReadChar.
  PendingScan = 0;
  keys =
      std::make_unique<KeyInput>(KeyServices{pc.keyboard, pc.ticks, pc.speaker, pc.wait, *mouse});
  Keys = keys.get();
}

}  // namespace zv
