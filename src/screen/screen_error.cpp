/*
 * Turns a screen error code into its message and throws it as a ProgramHalt, so the stack unwinds
 * and destructors run before the program ends; unlisted codes get a general text.
 */
#include "screen/screen_error.h"

#include <string>

#include "platform/halt.h"

namespace zv {

namespace {

const char* MessageOf(uint8_t code) {
  switch (code) {
    case kNoMemoryForScreen:
      return "Not enough memory to initialize screen";
    case kInactiveScreen:
      return "Cannot write to inactive screen";
    case kNoMemoryForCopy:
      return "Not enough memory for screen move/copy";
    default:
      return "Unknown Error";
  }
}

}  // namespace

void ScreenError(uint8_t code) {
  throw platform::ProgramHalt(0, std::string("kelMOSS error: ") + MessageOf(code) + "\n");
}

}  // namespace zv
