/*
 * Checks that screen errors halt the program with their message and exit code 0. HaltOf runs a
 * call and hands back the halt it caused, so one test can examine several. To simulate a lack of
 * memory, the file replaces the no-throw array new, which affects the whole test program.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <new>
#include <string>

#include "platform/halt.h"
#include "screen/screen_error.h"
#include "screen_fixture.h"
#include "support/halt_of.h"

namespace {
// When set, the next no-throw array allocation of this size fails, as if
// the largest free block were smaller.
std::size_t refuse_size = 0;
}  // namespace

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  if (size != 0 && size == refuse_size) {
    // Clearing the size makes the refusal a single event, so later allocations of the same size
    // succeed.
    refuse_size = 0;
    return nullptr;
  }
  try {
    return ::operator new[](size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

namespace zv {
namespace {

using test::HaltOf;

using ScreenErrors = ScreenTest;

TEST_F(ScreenErrors, WritingWithoutABufferStopsWithExitCodeZero) {
  ScreenWriter unbound(pc_.video, *Display, *platform::Console);
  EXPECT_EQ(unbound.Cells(), nullptr);
  const char* const line = "kelMOSS error: Cannot write to inactive screen\n";
  // The check for a buffer comes before any look at the arguments, so even an empty text with
  // attribute 0 halts.
  for (const auto& halt : {HaltOf([&] { unbound.WriteAt(1, 1, 0x1F, "x"); }),
                           HaltOf([&] { unbound.WriteChars(1, 1, "x"); }),
                           HaltOf([&] { unbound.WriteAt(1, 1, 0, ""); }),
                           HaltOf([&] { unbound.PaintArea(1, 1, 2, 2, 0x1F); }),
                           HaltOf([&] { unbound.Clear(0x1F, ' '); })}) {
    EXPECT_EQ(halt.ExitCode(), 0);
    EXPECT_EQ(halt.Report(), line);
  }
}

TEST_F(ScreenErrors, NoMemoryForTheBufferStopsWithExitCodeZero) {
  ScreenWriter writer(pc_.video, *Display, *platform::Console);
  // Must equal the writer's request exactly: 40 by 10 cells of two bytes, 800 in all.
  refuse_size = 40 * 10 * 2;
  const platform::ProgramHalt halt = HaltOf([&] { writer.Open(40, 10, 0x1F); });
  EXPECT_EQ(halt.ExitCode(), 0);
  EXPECT_EQ(halt.Report(), "kelMOSS error: Not enough memory to initialize screen\n");
  EXPECT_EQ(writer.Cells(), nullptr);
}

TEST_F(ScreenErrors, EveryCodeHasItsMessage) {
  EXPECT_EQ(HaltOf([] { ScreenError(3); }).Report(),
            "kelMOSS error: Not enough memory for screen move/copy\n");
  EXPECT_EQ(HaltOf([] { ScreenError(0); }).Report(), "kelMOSS error: Unknown Error\n");
  EXPECT_EQ(HaltOf([] { ScreenError(200); }).ExitCode(), 0);
}

}  // namespace
}  // namespace zv
