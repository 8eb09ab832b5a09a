/*
 * Copies the adapter's cells to the screen buffer and remembers what was written, so that an
 * unchanged row or cursor costs no console call. Present compares row by row and then places the
 * cursor. Resized forgets the remembered state, then either shows the notice or clears the buffer
 * and draws everything again. While the window is too small, Present does nothing and the notice
 * stays.
 */
#include "windows/console_presenter.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "terminal/presenter/notice_lines.h"
#include "windows/console_cells.h"

namespace zv::windows {
namespace {

constexpr int kMinColumns = platform::kScreenColumns;
constexpr int kMinRows = 24;
// Two bytes a cell, character then attribute: 160 bytes for 80 columns, so row 2 starts at byte
// 320.
constexpr std::size_t kRowBytes = platform::kScreenColumns * 2;
constexpr DWORD kUnderlineSize = 25;
constexpr DWORD kBlockSize = 100;

std::string SizeText(int columns, int rows) {
  return std::to_string(columns) + " x " + std::to_string(rows);
}

}  // namespace

ConsolePresenter::ConsolePresenter(HANDLE output, terminal::TerminalVideo& video)
    : output_(output), video_(video) {}

void ConsolePresenter::Present() {
  if (too_small_) return;
  const auto cells = video_.Cells();
  // A size mismatch means nothing usable is remembered: at the first call, after Resized, or when
  // the cell count changes. Every row is then written, whatever it holds.
  const bool fresh = shown_.size() != cells.size();
  if (fresh) shown_.assign(cells.size(), 0);
  for (int row = 0; row < video_.Depth(); ++row) {
    const std::size_t at = std::size_t(row) * kRowBytes;
    if (!fresh && std::equal(cells.begin() + long(at), cells.begin() + long(at + kRowBytes),
                             shown_.begin() + long(at)))
      continue;
    PresentRow(row);
    std::copy(cells.begin() + long(at), cells.begin() + long(at + kRowBytes),
              shown_.begin() + long(at));
  }
  PresentCursor();
}

void ConsolePresenter::PresentRow(int row) {
  const auto cells = video_.Cells().subspan(std::size_t(row) * kRowBytes, kRowBytes);
  CHAR_INFO line[platform::kScreenColumns];
  for (int column = 0; column < platform::kScreenColumns; ++column) {
    const ConsoleCell cell =
        CellOf(cells[std::size_t(column) * 2], cells[std::size_t(column) * 2 + 1]);
    line[column].Char.UnicodeChar = static_cast<WCHAR>(cell.character);
    line[column].Attributes = cell.attributes;
  }
  SMALL_RECT region{0, SHORT(row), SHORT(platform::kScreenColumns - 1), SHORT(row)};
  // The region is passed by address because the call writes back the rectangle it really used.
  WriteConsoleOutputW(output_, line, {SHORT(platform::kScreenColumns), 1}, {0, 0}, &region);
}

void ConsolePresenter::PresentCursor() {
  const terminal::CursorView now = video_.Cursor();
  // An empty `cursor_` counts as changed, which forces the cursor out after a resize.
  if (cursor_ && cursor_->at == now.at && cursor_->shape == now.shape) return;
  const bool hidden = now.shape == terminal::CursorShape::kHidden;
  const CONSOLE_CURSOR_INFO info{
      now.shape == terminal::CursorShape::kBlock ? kBlockSize : kUnderlineSize, !hidden};
  SetConsoleCursorInfo(output_, &info);
  // The adapter counts from 1 and the console from 0, so (1, 1) becomes (0, 0). A hidden cursor is
  // not moved.
  if (!hidden) SetConsoleCursorPosition(output_, {SHORT(now.at.x - 1), SHORT(now.at.y - 1)});
  cursor_ = now;
}

void ConsolePresenter::Resized(int columns, int rows) {
  too_small_ = columns < kMinColumns || rows < kMinRows;
  // Forgotten in both cases, because the notice overwrites cells that would otherwise still count
  // as shown.
  shown_.clear();
  cursor_.reset();
  if (too_small_) {
    ShowNotice(columns, rows);
    return;
  }
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (GetConsoleScreenBufferInfo(output_, &info)) {
    DWORD written = 0;
    const DWORD cells = DWORD(info.dwSize.X) * DWORD(info.dwSize.Y);
    // Rows are drawn only 80 columns wide, so remains of a notice outside that area would stay
    // without this fill.
    FillConsoleOutputCharacterW(output_, L' ', cells, {0, 0}, &written);
    FillConsoleOutputAttribute(output_, 0x07, cells, {0, 0}, &written);
  }
  Present();
}

void ConsolePresenter::ShowNotice(int columns, int rows) {
  const std::string wanted = "at least " + SizeText(kMinColumns, kMinRows);
  const std::string now = "(now " + SizeText(columns, rows) + ")";
  const std::vector<std::string_view> phrases = {"Please make the window", wanted, now};
  std::vector<std::string> lines =
      terminal::NoticeLines(phrases, std::size_t(std::max(columns, 1)));
  // Cut to the window's height, which keeps the centring offset below from going negative.
  lines.resize(std::min(lines.size(), std::size_t(std::max(rows, 1))));
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(output_, &info)) return;
  DWORD written = 0;
  const DWORD cells = DWORD(info.dwSize.X) * DWORD(info.dwSize.Y);
  FillConsoleOutputCharacterW(output_, L' ', cells, {0, 0}, &written);
  FillConsoleOutputAttribute(output_, 0x07, cells, {0, 0}, &written);
  const CONSOLE_CURSOR_INFO hidden{kUnderlineSize, FALSE};
  SetConsoleCursorInfo(output_, &hidden);
  // Measured from the window's corner, as the window may be scrolled within the buffer. Three
  // lines in 10 rows start (10 - 3) / 2 = 3 rows down.
  const int top = info.srWindow.Top + (rows - int(lines.size())) / 2;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Widening character by character is enough, since the phrases are plain ASCII.
    const std::wstring text(lines[i].begin(), lines[i].end());
    const COORD at{SHORT(info.srWindow.Left + (columns - int(text.size())) / 2),
                   SHORT(top + int(i))};
    WriteConsoleOutputCharacterW(output_, text.c_str(), DWORD(text.size()), at, &written);
  }
}

}  // namespace zv::windows
