#pragma once
// The look of every form item and the settings new text fields start with.
// One instance, FormLook, is made at start-up after the display detection.
#include <array>
#include <cstdint>

#include "form/form_types.h"
#include "screen/screen_types.h"
#include "util/field_rules.h"

namespace zv {

// Entries [1] to [4] of a colour set, held at 0 to 3.
using ColorSet = std::array<Attr, 4>;

// The two attributes WriteHighlighted takes: the marked letter and the rest.
struct ColorPair {
  Attr hi;
  Attr normal;
};

class FormColors {
 public:
  // The colour or the monochrome defaults, as Display->ColorOn() answers now.
  FormColors();

  void SetLabelColors(Attr c1, Attr c2, Attr c3, Attr c4) { label_ = {c1, c2, c3, c4}; }
  void SetButtonColors(Attr c1, Attr c2, Attr c3, Attr c4) { button_ = {c1, c2, c3, c4}; }
  void SetSpareColors1(Attr c1, Attr c2, Attr c3, Attr c4) { spare1_ = {c1, c2, c3, c4}; }
  void SetSpareColors2(Attr c1, Attr c2, Attr c3, Attr c4) { spare2_ = {c1, c2, c3, c4}; }
  void SetFieldColors(Attr c1, Attr c2, Attr c3, Attr c4) { field_ = {c1, c2, c3, c4}; }
  void SetMessageAttr(Attr attr) { message_attr_ = attr; }

  const ColorSet& LabelColors() const { return label_; }
  const ColorSet& ButtonColors() const { return button_; }
  const ColorSet& SpareColors1() const { return spare1_; }
  const ColorSet& SpareColors2() const { return spare2_; }
  const ColorSet& FieldColors() const { return field_; }
  // FieldColors [index]; an index outside 1..4 is run-time error 201.
  Attr GetColor(int index) const;

  // 0 writes help messages in the attributes already on the screen.
  Attr MessageAttr() const { return message_attr_; }
  char PadChar() const { return pad_char_; }
  TextCase DefaultCaseRule() const { return case_rule_; }
  bool DefaultCaseWhileTyping() const { return case_while_typing_; }
  Alignment DefaultJustify() const { return justify_; }
  CursorPlace DefaultCursorRule() const { return cursor_rule_; }
  bool DefaultInsertMode() const { return insert_mode_; }
  uint8_t DefaultInputFlags() const { return input_flags_; }

  // Focused: set_a [4] and [3]; normal: set_a [2] and [1]; inactive: set_b
  // [4] for both. Any other state is run-time error 201.
  static ColorPair SelectColors(const ColorSet& set_a, const ColorSet& set_b, DrawState state);

 private:
  ColorSet label_;
  ColorSet button_;
  ColorSet spare1_;
  ColorSet spare2_;
  ColorSet field_;
  Attr message_attr_ = 0;
  char pad_char_ = '\xFA';
  TextCase case_rule_ = TextCase::kAsTyped;
  bool case_while_typing_ = false;
  Alignment justify_ = Alignment::kLeftAligned;
  CursorPlace cursor_rule_ = CursorPlace::kStays;
  bool insert_mode_ = false;
  uint8_t input_flags_ = kInertFlag;
};

extern FormColors* FormLook;

}  // namespace zv
