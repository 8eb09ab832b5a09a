#pragma once
// A one-row item showing a caption ("~" marks the letter drawn in the
// hotkey colour) that answers its code when pressed. Finding a button with
// code 4 or 8 by its hotkey or the pointer raises the cancel or the help
// request at once.
#include <cstddef>
#include <string>
#include <string_view>

#include "form/labeled_item.h"

namespace zv {

class Button : public LabeledItem {
 public:
  static constexpr std::size_t kMaxCaption = 25;

  // The rectangle covers the caption's visible characters from (x, y), even
  // those beyond the 25 kept. Coordinates outside -128..127 or a code
  // outside 0..17 are run-time error 201.
  Button(int x, int y, std::string_view caption, int code);

  bool HitTest(uint8_t x, uint8_t y) override;
  bool MatchesKey(KeyCode key) override;
  void Draw(DrawState state) override;
  // Draws the focused look and shows the message; pressed when reached by
  // its hotkey or a left click.
  Action Enter(KeyCode key, uint8_t x, uint8_t y) override;
  // Enter and a left click press the button.
  Action HandleKey(KeyCode key, uint8_t x, uint8_t y) override;
  bool Leave() override;

  std::string_view Caption() const { return caption_; }
  Action Code() const { return code_; }

 private:
  // Assignments, so a button with another code clears an earlier request.
  void RaiseRequests() const;

  std::string caption_;
  Action code_;
};

}  // namespace zv
