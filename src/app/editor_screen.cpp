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

}  // namespace zv
