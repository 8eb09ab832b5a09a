/*
 * The shared form pointers refer to objects this class owns, so they hold only while one lives.
 */
#include "app/run_time.h"

#include "form/form_flags.h"

namespace zv {

RunTime::RunTime(const platform::Pc& pc) : ScreenRunTime(pc) {
  form_look_ = std::make_unique<FormColors>();
  FormLook = form_look_.get();
  EscFlag = false;
  HelpFlag = false;
  dates_ = std::make_unique<DateNames>();
  Dates = dates_.get();
  number_look_ = std::make_unique<NumberFormat>();
  NumberLook = number_look_.get();
}

// The body runs before the members are destroyed, so the pointers are null before their objects
// go.
RunTime::~RunTime() {
  EscFlag = false;
  HelpFlag = false;
  NumberLook = nullptr;
  Dates = nullptr;
  FormLook = nullptr;
}

}  // namespace zv
