#pragma once
// One event of a form's edit loop and what each stage of its step decided:
// the stages answer by value, and the step reads their answers in turn.
#include <cstdint>

#include "form/form_types.h"
#include "input/key_codes.h"

namespace zv {

struct FormNode;

// A key or mouse event with the cell it happened at.
struct FormEvent {
  KeyCode key = 0;
  uint8_t x = 0;
  uint8_t y = 0;
};

// How the step goes on after a stage.
enum class StepGoes : uint8_t {
  kOn,     // to the next stage
  kAgain,  // round the focus move once more, without asking Leave
  kStop,   // the step is done with the event
};

struct StepDecision {
  StepGoes goes = StepGoes::kOn;
  Action act = kNoAction;
  // Where the focus goes next; none when null.
  FormNode* target = nullptr;
};

}  // namespace zv
