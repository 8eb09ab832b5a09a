#include "app/run_time.h"

namespace zv {

RunTime::RunTime(const platform::Pc& pc) : ScreenRunTime(pc) {
  dates_ = std::make_unique<DateNames>();
  Dates = dates_.get();
  number_look_ = std::make_unique<NumberFormat>();
  NumberLook = number_look_.get();
}

RunTime::~RunTime() {
  NumberLook = nullptr;
  Dates = nullptr;
}

}  // namespace zv
