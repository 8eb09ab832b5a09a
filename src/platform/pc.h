#pragma once
// The PC's services as one bundle; start-up builds the globals from it.
#include "platform/file_services.h"
#include "platform/input_wait.h"
#include "platform/keyboard_bios.h"
#include "platform/mouse_driver.h"
#include "platform/speaker.h"
#include "platform/tick_counter.h"
#include "platform/video.h"

namespace zv::platform {

struct Pc {
  Video& video;
  KeyboardBios& keyboard;
  TickCounter& ticks;
  MouseDriver& mouse;
  Speaker& speaker;
  InputWait& wait;
  FileServices& files;
};

}  // namespace zv::platform
