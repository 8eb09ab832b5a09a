// The pure mappings of the Windows console build: cells and error numbers.
#include <gtest/gtest.h>
#include <windows.h>

#include "platform/run_errors.h"
#include "windows/console_cells.h"
#include "windows/windows_error_numbers.h"

namespace zv::windows {
namespace {

// CellOf turns a code page 437 byte into the UTF-16 character to draw and passes the attribute
// through. That works because the console's colour bits lie as the PC's do: 1Fh is background 1
// and foreground Fh in both.
TEST(ConsoleCells, CharactersAreTheirCodePage437GlyphsAndAttributesStayThePcs) {
  struct Case {
    uint8_t code, attribute;
    ConsoleCell cell;
  };
  const Case cases[] = {
      {'A', 0x1F, {u'A', 0x1F}},   // white on blue, bits as the console has them
      {0xC9, 0x4E, {u'╔', 0x4E}},  // box drawing
      {0xB0, 0x07, {u'░', 0x07}},  // shading
      {0x00, 0x07, {u' ', 0x07}},  // NUL shows as a space
      {0x01, 0x70, {u'☺', 0x70}},  // control codes have glyphs
      {0x7F, 0x07, {u'⌂', 0x07}},  // so has DEL
      {0xFF, 0x07, {u'\u00A0', 0x07}},
      {'x', 0x9C, {u'x', 0x9C}},  // blink: the bright background bit
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CellOf(c.code, c.attribute), c.cell) << int(c.code);
  }
  // These two checks pin the layout that passing the attribute through relies on: the foreground
  // flags fill the low four bits, and the bright background is bit 7, which the PC uses for blink.
  EXPECT_EQ(BACKGROUND_INTENSITY, 0x80);
  EXPECT_EQ(FOREGROUND_BLUE | FOREGROUND_GREEN | FOREGROUND_RED | FOREGROUND_INTENSITY, 0x0F);
}

// The step counts as well as the code: ERROR_CRC gives kDiskReadError on a read but
// kDiskWriteError on a write. Several codes share one number, so the mapping cannot be turned
// back; a sharing violation, a write-protected disk and an existing file are all kAccessDenied.
TEST(WindowsErrorNumbers, WindowsCodesGiveTheRunTimeNumbers) {
  struct Case {
    DWORD error;
    FileStep step;
    int number;
  };
  const Case cases[] = {
      {ERROR_FILE_NOT_FOUND, FileStep::kOpen, platform::kFileNotFound},
      {ERROR_PATH_NOT_FOUND, FileStep::kOpen, platform::kPathNotFound},
      {ERROR_INVALID_NAME, FileStep::kOpen, platform::kPathNotFound},
      {ERROR_FILENAME_EXCED_RANGE, FileStep::kOpen, platform::kPathNotFound},
      {ERROR_TOO_MANY_OPEN_FILES, FileStep::kOpen, platform::kTooManyOpenFiles},
      {ERROR_ACCESS_DENIED, FileStep::kWrite, platform::kAccessDenied},
      {ERROR_SHARING_VIOLATION, FileStep::kOpen, platform::kAccessDenied},
      {ERROR_LOCK_VIOLATION, FileStep::kRead, platform::kAccessDenied},
      {ERROR_WRITE_PROTECT, FileStep::kWrite, platform::kAccessDenied},
      {ERROR_FILE_EXISTS, FileStep::kOpen, platform::kAccessDenied},
      {ERROR_DISK_FULL, FileStep::kWrite, platform::kDiskWriteError},
      {ERROR_HANDLE_DISK_FULL, FileStep::kWrite, platform::kDiskWriteError},
      {ERROR_CRC, FileStep::kRead, platform::kDiskReadError},
      {ERROR_CRC, FileStep::kWrite, platform::kDiskWriteError},
      {ERROR_NOT_READY, FileStep::kOpen, platform::kAccessDenied},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WindowsRunErrorNumber(c.error, c.step), c.number) << c.error;
  }
}

}  // namespace
}  // namespace zv::windows
