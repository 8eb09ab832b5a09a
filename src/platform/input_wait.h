#pragma once
// The PC's key reader polls without pause. Here the polling loop, after a
// pass that found nothing, asks the platform to wait until something may
// have changed (a key, a mouse report, a timer the input decoder needs), so
// waiting costs no processor time.
namespace zv::platform {

class InputWait {
 public:
  virtual ~InputWait() = default;
  virtual void WaitForInput() = 0;
};

}  // namespace zv::platform
