#pragma once
// Fields on a three-row fake PC with the whole run time started, FormLook
// in the editor's field and label colours, over a screen of blanks
// in white on blue. The fixture plays the form's part for one field at a
// time: it draws, focuses and leaves it, and passes keys to it.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/run_time.h"
#include "fields/string_field.h"
#include "form/form_colors.h"
#include "screen/screen_writer.h"
#include "support/fake_pc.h"
#include "support/golden.h"
#include "support/run_time_fixture.h"

namespace zv {

class FieldTest : public test::RunTimeTest<RunTime> {
 protected:
  static constexpr int kFieldRow = 2;

  FieldTest() : RunTimeTest(3) {}

  void SetUp() override {
    RunTimeTest::SetUp();
    FormLook->SetFieldColors(0x71, 0x07, 0x0F, 0x7E);
    FormLook->SetLabelColors(0x70, 0x7F, 0x74, 0x7F);
    Screen->Clear(0x1F, ' ');
  }

  // As the form starts: every item drawn in its normal look, then the
  // focus given.
  static void Focus(StringField& field) {
    field.Draw(kNormalLook);
    field.Enter(0, 0, 0);
  }
  static Action Press(StringField& field, KeyCode key) { return field.HandleKey(key, 0, 0); }
  // The answer to each character of `text`.
  static std::vector<Action> Type(StringField& field, std::string_view text) {
    std::vector<Action> answers;
    for (const char c : text) answers.push_back(Press(field, static_cast<uint8_t>(c)));
    return answers;
  }

  // The whole screen, pad characters shown as "_".
  static std::string Cells() { return test::CharPicture(*Screen, {{0xFA, '_'}}); }
  // b background, f focused, n normal, x fixed picture characters,
  // i inactive, l and h label text and letter, L the focused label.
  static std::string Attrs() {
    return test::AttrPicture(*Screen, {{0x1F, 'b'},
                                       {0x07, 'f'},
                                       {0x71, 'n'},
                                       {0x0F, 'x'},
                                       {0x7E, 'i'},
                                       {0x70, 'l'},
                                       {0x7F, 'h'},
                                       {0x74, 'L'}});
  }
  // The screen as Cells or Attrs should show it: `row` from column x of the
  // field's row, everything else `fill`.
  static std::string Picture(int x, std::string_view row, char fill) {
    const std::string blank(80, fill);
    std::string middle = blank;
    middle.replace(static_cast<std::size_t>(x - 1), row.size(), row);
    return test::Expand({{1, blank}, {1, middle.substr(0, 80)}, {1, blank}});
  }
  static std::string Text(int x, std::string_view row) { return Picture(x, row, ' '); }
  static std::string Looks(int x, std::string_view row) { return Picture(x, row, 'b'); }
  static std::string Pads(int count) { return std::string(std::size_t(count), '_'); }
  static std::string Run(int count, char look) { return std::string(std::size_t(count), look); }

  // The hardware cursor, from 1.
  int CursorColumn() { return pc_.video.ReadCursor(0).column + 1; }
  int CursorRow() { return pc_.video.ReadCursor(0).row + 1; }
  // The VGA's 16-line character: underline 13-14, lower half block 8-15.
  bool HalfBlockShape() const {
    return pc_.video.CursorTypeStart() == 8 && pc_.video.CursorTypeEnd() == 15;
  }
  bool UnderlineShape() const {
    return pc_.video.CursorTypeStart() == 13 && pc_.video.CursorTypeEnd() == 14;
  }
  // Beeps so far; every one 2000 Hz for 100 ms.
  int Beeps() const {
    for (const auto& tone : pc_.speaker.Tones()) {
      EXPECT_EQ(tone.hertz, 2000);
      EXPECT_EQ(tone.end_ms - tone.start_ms, 100u);
    }
    return static_cast<int>(pc_.speaker.Tones().size());
  }
};

}  // namespace zv
