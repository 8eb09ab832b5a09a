#pragma once
// The small values that pass between form items and the Form: the answers
// items give, the looks they are drawn in and the change notices.
#include <array>
#include <cstdint>

#include "platform/halt.h"

namespace zv {

// What an item or a hook asks the Form to do next.
using Action = uint8_t;
inline constexpr Action kNoAction = 0;
inline constexpr Action kNextItem = 1;
inline constexpr Action kPreviousItem = 2;
inline constexpr Action kFinish = 3;
inline constexpr Action kCancel = 4;
inline constexpr Action kRedraw = 5;
inline constexpr Action kPassNotice = 6;
inline constexpr Action kFieldEnter = 7;
inline constexpr Action kHelp = 8;
// 9..17 finish the run with that value.
inline constexpr Action kFirstFinishCode = 9;
inline constexpr Action kLastAction = 17;

// An answer stored into the Action range, or run-time error 201.
inline Action CheckedAction(long long answer,
                            platform::SourceSite where = platform::SourceSite::Current()) {
  return platform::RangeChecked<Action>(answer, kNoAction, kLastAction, where);
}

// The Actions that end a run.
constexpr bool IsEnding(Action act) {
  return act == kFinish || act == kCancel || (act >= kFirstFinishCode && act <= kLastAction);
}

// The look an item is drawn in.
using DrawState = uint8_t;
inline constexpr DrawState kFocusedLook = 0;
inline constexpr DrawState kNormalLook = 1;
inline constexpr DrawState kInactiveLook = 2;

// A number as a look, or run-time error 201.
inline DrawState CheckedDrawState(long long state,
                                  platform::SourceSite where = platform::SourceSite::Current()) {
  return platform::RangeChecked<DrawState>(state, kFocusedLook, kInactiveLook, where);
}

// A change notice of action 6: four words, the first 0 when there is none.
using Notice = std::array<uint16_t, 4>;

}  // namespace zv
