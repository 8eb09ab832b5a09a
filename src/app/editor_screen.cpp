/*
 * Paints the editor's fixed screen and keeps the hint row, shortening texts that are too long for
 * it. ShowHint and ShowProblem each blank the row first, so a short text leaves nothing of a
 * longer one behind. PaintEditorScreen clears everything, so it has to run before the items draw
 * their notes.
 */
#include "app/editor_screen.h"

#include "screen/screen_writer.h"

namespace zv {

namespace {

constexpr uint8_t kHintRow = 22;
constexpr uint8_t kHintLeft = 10;
constexpr uint8_t kHintRight = 70;
constexpr Attr kHintBar = 0x1F;
constexpr Attr kProblemText = 0x1E;

}  // namespace

void PaintEditorScreen() {
  Screen->Clear(0x1F, '\xB0');
  Screen->FillArea(1, 1, 80, 1, 0x70, ' ');
  Screen->FillArea(1, 2, 80, 3, 0x1F, ' ');
  Screen->WriteCenter(2, 0x1F, "Zorvane configuration module");
  Screen->WriteCenter(3, 0x1E, "by Marvolt");
  Screen->ShadowBox(9, 5, 71, 23, 0x7F, 2);
  Screen->FillArea(13, 18, 67, 18, 0x5F, ' ');
  ShowHint();
}

void ShowHint() {
  Screen->FillArea(kHintLeft, kHintRow, kHintRight, kHintRow, kHintBar, ' ');
  Screen->WriteHighlighted(18, kHintRow, 0x1C, kHintBar,
                           "~Tab~, ~ALT~ + ~Letter~, or ~Mouse~ to Enter and move");
}

void ShowProblem(std::string_view text) {
  Screen->FillArea(kHintLeft, kHintRow, kHintRight, kHintRow, kHintBar, ' ');
  Screen->WriteCenterBetween(kHintLeft, kHintRight, kHintRow, kProblemText, text);
}

std::string FitHintBar(const std::string& name, const std::string& words) {
  // Both end columns count: 70 - 10 + 1 = 61.
  constexpr std::size_t kWidth = kHintRight - kHintLeft + 1;
  const std::string whole = name + " " + words;
  if (whole.size() <= kWidth) return whole;
  const std::size_t open = whole.find(" (");
  const std::size_t close = whole.find(')', open);
  if (open != std::string::npos && close != std::string::npos) {
    const std::string plain = whole.substr(0, open) + whole.substr(close + 1);
    if (plain.size() <= kWidth) return plain;
  }
  const std::size_t last = words.rfind(": ");
  // The ": " stays with the tail. "ZORVANE.CFG holds more than the editor keeps: the path is cut
  // to 40 characters" is 78 long and becomes "ZORVANE.CFG: the path is cut to 40 characters", 45
  // long.
  const std::string brief = last == std::string::npos ? whole : name + words.substr(last);
  return brief.substr(0, kWidth);
}

}  // namespace zv
