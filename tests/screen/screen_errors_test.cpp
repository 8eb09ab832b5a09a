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

using fake::HaltOf;

using ScreenErrors = ScreenTest;

TEST_F(ScreenErrors, WritingWithoutABufferStopsWithExitCodeZero) {
  ScreenWriter unbound(pc_.video, *Display, *platform::Console);
  EXPECT_EQ(unbound.Cells(), nullptr);
  const char* const line = "kelMOSS error: Cannot write to inactive screen\n";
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

TEST_F(ScreenErrors, BufferInMemoryIsClearedAndLeavesTheDisplayAlone) {
  ScreenWriter writer(pc_.video, *Display, *platform::Console);
  writer.Open(4, 2, 0x4E);
  EXPECT_FALSE(writer.IsDisplay());
  EXPECT_EQ(writer.Width(), 4);
  EXPECT_EQ(writer.Depth(), 2);
  EXPECT_EQ(writer.HighlightMarker(), '~');
  EXPECT_TRUE(writer.Engine().WindowActive());
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(writer.Cells()[i * 2], ' ');
    EXPECT_EQ(writer.Cells()[i * 2 + 1], 0x4E);
  }
  writer.WriteAt(3, 1, 0x1F, "long text");  // cut at the buffer's right edge
  EXPECT_EQ(writer.Cells()[2 * 4], ' ');
  EXPECT_EQ(pc_.video.RowText(1), std::string(80, ' '));
}

TEST_F(ScreenErrors, ConsoleWritesGoToTheConsoleCursor) {
  pc_.video.SetCursorPosition(0, 2, 78);
  Screen->Engine().ConsoleWrite("abc");
  EXPECT_EQ(pc_.video.Char(79, 3), 'a');
  EXPECT_EQ(pc_.video.Char(80, 3), 'b');
  EXPECT_EQ(pc_.video.Char(1, 4), 'c');
  EXPECT_EQ(pc_.video.Attr(1, 4), platform::Console->TextAttr());
  Screen->Engine().ConsoleWriteLine("d");
  EXPECT_EQ(pc_.video.Char(2, 4), 'd');
  EXPECT_EQ(Screen->Engine().ConsoleColumn(), 1);
  EXPECT_EQ(Screen->Engine().ConsoleRow(), 5);

  ScreenWriter memory(pc_.video, *Display, *platform::Console);
  memory.Open(10, 2, 0x1F);
  memory.Engine().ConsoleWrite("zz");  // only a writer on the display writes there
  EXPECT_EQ(pc_.video.Char(1, 5), ' ');
}

}  // namespace
}  // namespace zv
