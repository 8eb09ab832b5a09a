#pragma once
// Shows the video adapter's cells on the console's screen buffer: only the
// rows that changed since they were last shown, with WriteConsoleOutputW,
// and the cursor where and as the adapter has it (the insert cursor
// larger). A window below 80 x 24 shows a notice instead until it grows.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "terminal/presenter/cell_screen.h"
#include "terminal/presenter/terminal_video.h"

namespace zv::windows {

class ConsolePresenter {
 public:
  ConsolePresenter(HANDLE output, terminal::TerminalVideo& video);
  void Present();
  // The window is now `columns` x `rows`.
  void Resized(int columns, int rows);

 private:
  void PresentRow(int row);
  void PresentCursor();
  void ShowNotice(int columns, int rows);

  HANDLE output_;
  terminal::TerminalVideo& video_;
  std::vector<uint8_t> shown_;  // the cells as last written; empty: none
  std::optional<terminal::CursorView> cursor_;
  bool too_small_ = false;
};

}  // namespace zv::windows
