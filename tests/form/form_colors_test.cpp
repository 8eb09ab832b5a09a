/*
 * Checks the colour sets and other defaults that FormLook holds, on the colour screen and again
 * after a restart on a monochrome one, then its setters and the two ways of picking single
 * attributes out of a set. The tests read the shared FormLook that the fixture starts, except the
 * SelectColors case, which hands its own sets to a static function. Calls that must halt run
 * inside ExitCodeOf, so that their exit code can be compared.
 */
#include "form/form_colors.h"

#include <gtest/gtest.h>

#include "form_fixture.h"
#include "support/halt_of.h"

namespace zv {
namespace {

using test::ExitCodeOf;

using FormColorsTest = FormTest;

TEST_F(FormColorsTest, ColourDefaults) {
  EXPECT_EQ(FormLook->LabelColors(), (ColorSet{0x4E, 0x4C, 0x4F, 0x4C}));
  EXPECT_EQ(FormLook->ButtonColors(), (ColorSet{0x20, 0x2E, 0x2F, 0x2E}));
  EXPECT_EQ(FormLook->SpareColors1(), (ColorSet{0x30, 0x3E, 0x3F, 0x3E}));
  EXPECT_EQ(FormLook->SpareColors2(), (ColorSet{0x30, 0x3E, 0x1F, 0x1E}));
  EXPECT_EQ(FormLook->FieldColors(), (ColorSet{0x30, 0x1F, 0x17, 0x47}));
}

TEST_F(FormColorsTest, MonochromeDefaultsInEverySetAndTheSameSettings) {
  // The defaults depend on the adapter found at the start, so FormLook is read only after this
  // restart.
  StartMonochrome();
  const ColorSet mono = {0x07, 0x0F, 0x0F, 0x0F};
  for (const ColorSet& set :
       {FormLook->LabelColors(), FormLook->ButtonColors(), FormLook->SpareColors1(),
        FormLook->SpareColors2(), FormLook->FieldColors()}) {
    EXPECT_EQ(set, mono);
  }
  EXPECT_EQ(FormLook->MessageAttr(), 0);
  EXPECT_EQ(FormLook->PadChar(), '\xFA');
  EXPECT_EQ(FormLook->DefaultCaseRule(), TextCase::kAsTyped);
  EXPECT_FALSE(FormLook->DefaultCaseWhileTyping());
  EXPECT_EQ(FormLook->DefaultJustify(), Alignment::kLeftAligned);
  EXPECT_EQ(FormLook->DefaultCursorRule(), CursorPlace::kStays);
  EXPECT_FALSE(FormLook->DefaultInsertMode());
  EXPECT_EQ(FormLook->DefaultInputFlags(), kInertFlag);
}

TEST_F(FormColorsTest, SettersFillEntriesInArgumentOrder) {
  FormLook->SetFieldColors(0x71, 0x07, 0x0F, 0x7E);
  FormLook->SetLabelColors(0x70, 0x7F, 0x74, 0x7F);
  FormLook->SetButtonColors(0x17, 0x1F, 0x1F, 0x1C);
  // Eight different values show up a swapped entry as well as a write to the wrong spare set.
  FormLook->SetSpareColors1(1, 2, 3, 4);
  FormLook->SetSpareColors2(5, 6, 7, 8);
  FormLook->SetMessageAttr(0x1E);
  EXPECT_EQ(FormLook->FieldColors(), (ColorSet{0x71, 0x07, 0x0F, 0x7E}));
  EXPECT_EQ(FormLook->LabelColors(), (ColorSet{0x70, 0x7F, 0x74, 0x7F}));
  EXPECT_EQ(FormLook->ButtonColors(), (ColorSet{0x17, 0x1F, 0x1F, 0x1C}));
  EXPECT_EQ(FormLook->SpareColors1(), (ColorSet{1, 2, 3, 4}));
  EXPECT_EQ(FormLook->SpareColors2(), (ColorSet{5, 6, 7, 8}));
  EXPECT_EQ(FormLook->MessageAttr(), 0x1E);
}

TEST_F(FormColorsTest, GetColorReadsFieldColorsFromOneToFour) {
  FormLook->SetFieldColors(0x71, 0x07, 0x0F, 0x7E);
  EXPECT_EQ(FormLook->GetColor(1), 0x71);
  EXPECT_EQ(FormLook->GetColor(3), 0x0F);
  EXPECT_EQ(FormLook->GetColor(4), 0x7E);
  // Indexes count from 1, so GetColor(1) is the first entry, 71h. 0 and 5 lie just outside and
  // halt with 201.
  EXPECT_EQ(ExitCodeOf([] { FormLook->GetColor(0); }), 201);
  EXPECT_EQ(ExitCodeOf([] { FormLook->GetColor(5); }), 201);
}

TEST(SelectColors, PairForEachState) {
  const ColorSet a = {0x70, 0x7F, 0x74, 0x7C};
  const ColorSet b = {0x71, 0x07, 0x0F, 0x7E};
  struct Case {
    DrawState state;
    Attr hi;
    Attr normal;
  };
  // A focused item takes its pair from entries 4 and 3 of the first set (7Ch, 74h), a normal one
  // from entries 2 and 1 (7Fh, 70h). The inactive look uses entry 4 of the second set, 7Eh, for
  // both.
  for (const Case c : {Case{kFocusedLook, 0x7C, 0x74}, Case{kNormalLook, 0x7F, 0x70},
                       Case{kInactiveLook, 0x7E, 0x7E}}) {
    const ColorPair pair = FormColors::SelectColors(a, b, c.state);
    EXPECT_EQ(pair.hi, c.hi) << int(c.state);
    EXPECT_EQ(pair.normal, c.normal) << int(c.state);
  }
  EXPECT_EQ(ExitCodeOf([&] { FormColors::SelectColors(a, b, 3); }), 201);
}

}  // namespace
}  // namespace zv
