#include "app/run_time.h"

namespace zv {

RunTime::RunTime(const platform::Pc& pc) : ScreenRunTime(pc) {}

RunTime::~RunTime() = default;

}  // namespace zv
