#include "terminal/decoder/key_decoder.h"

#include <gtest/gtest.h>

#include "decoder_cases.h"

namespace zv::terminal {
namespace {

using testing::FeedBytewise;
using testing::FeedWhole;
using testing::KeyCodes;
using Codes = std::vector<uint16_t>;

struct KeyCase {
  const char* name;
  std::string bytes;
  Codes codes;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.name;
}

class KeyCodesFromBytes : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyCodesFromBytes, WholeAndOneByteAtATime) {
  const KeyCase& c = GetParam();
  EXPECT_EQ(KeyCodes(FeedWhole(c.bytes)), c.codes) << "fed whole";
  EXPECT_EQ(KeyCodes(FeedBytewise(c.bytes)), c.codes) << "fed byte by byte";
}

const KeyCase kCharacters[] = {
    {"Letters", "aZ~ ", {97, 90, 126, 32}},
    {"CtrlLetters", "\x01\x11\x1a", {1, 17, 26}},
    {"BackspaceAsDel", "\x7f", {8}},
    {"BackspaceAsCtrlH", "\x08", {8}},
    {"TabEnter", "\t\r", {9, 13}},
    {"Utf8InCodePage", "\xc3\xa9\xc3\xbc\xc2\xa3\xc2\xbd\xe2\x96\x91", {130, 129, 156, 171, 176}},
    {"Utf8NotInCodePage", "\xe2\x82\xac\xf0\x9f\x98\x80x", {'x'}},
    {"Utf8SmileyIsNoCtrlA", "\xe2\x98\xba", {}},
    {"Utf8Malformed",
     "\xff\xc3"
     "a\xc0\xaf\xe0\x80\x80"
     "b",
     {'a', 'b'}},
};
INSTANTIATE_TEST_SUITE_P(Characters, KeyCodesFromBytes, ::testing::ValuesIn(kCharacters),
                         [](const auto& test) { return std::string(test.param.name); });

const KeyCase kAltLetters[] = {
    {"AltP", "\x1bp", {281}},
    {"AltShiftP", "\x1bP", {281}},
    {"AltS", "\x1bs", {287}},
    {"AltQ", "\x1bq", {272}},
    {"AltM", "\x1bm", {306}},
    {"AltDigit",
     "\x1b"
     "1\x1b"
     "0\x1b=",
     {376, 385, 387}},
    {"AltBackspace", "\x1b\x7f", {270}},
    {"EscEscIsEscape",
     "\x1b\x1b"
     "a",
     {27, 286}},
    {"EscBeforeSpace", "\x1b ", {27, 32}},
};
INSTANTIATE_TEST_SUITE_P(Alt, KeyCodesFromBytes, ::testing::ValuesIn(kAltLetters),
                         [](const auto& test) { return std::string(test.param.name); });

const KeyCase kCursorBlock[] = {
    {"CsiArrows", "\x1b[A\x1b[B\x1b[C\x1b[D", {328, 336, 333, 331}},
    {"Ss3Arrows", "\x1bOA\x1bOB\x1bOC\x1bOD", {328, 336, 333, 331}},
    {"HomeEndCsi", "\x1b[H\x1b[F", {327, 335}},
    {"HomeEndSs3", "\x1bOH\x1bOF", {327, 335}},
    {"HomeEndVt", "\x1b[1~\x1b[4~", {327, 335}},
    {"HomeEndRxvt", "\x1b[7~\x1b[8~", {327, 335}},
    {"InsDelPages", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {338, 339, 329, 337}},
    {"ShiftKeepsPlainCode", "\x1b[1;2D\x1b[1;2H\x1b[3;2~", {431, 427, 439}},
    {"AltCodes",
     "\x1b[1;3H\x1b[1;3A\x1b[5;3~\x1b[1;3D\x1b[1;3C\x1b[1;3F\x1b[1;3B\x1b[6;3~\x1b[2;3~\x1b[3;3~",
     {407, 408, 409, 411, 413, 415, 416, 417, 418, 419}},
    {"CtrlCodes",
     "\x1b[1;5D\x1b[1;5C\x1b[1;5H\x1b[1;5F\x1b[5;5~\x1b[6;5~\x1b[1;5A\x1b[1;5B\x1b[2;5~\x1b[3;5~",
     {371, 372, 375, 373, 388, 374, 397, 401, 402, 403}},
    {"CtrlShiftIsCtrl", "\x1b[1;6D", {371}},
    {"OldXtermSs3Modifier", "\x1bO5D", {371}},
};
INSTANTIATE_TEST_SUITE_P(CursorBlock, KeyCodesFromBytes, ::testing::ValuesIn(kCursorBlock),
                         [](const auto& test) { return std::string(test.param.name); });

const KeyCase kFunctionKeys[] = {
    {"F1toF4Ss3", "\x1bOP\x1bOQ\x1bOR\x1bOS", {315, 316, 317, 318}},
    {"F1toF4Vt", "\x1b[11~\x1b[12~\x1b[13~\x1b[14~", {315, 316, 317, 318}},
    {"F1toF5LinuxConsole", "\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E", {315, 316, 317, 318, 319}},
    {"F5toF12",
     "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~\x1b[23~\x1b[24~",
     {319, 320, 321, 322, 323, 324, 389, 390}},
    {"Modified", "\x1b[1;2P\x1b[15;2~\x1b[21;5~\x1b[24;3~\x1b[23;2~", {340, 344, 359, 396, 391}},
    {"ShiftedOnLinuxConsole", "\x1b[25~\x1b[34~", {342, 349}},
    {"ShiftTab", "\x1b[Z", {271}},
};
INSTANTIATE_TEST_SUITE_P(FunctionKeys, KeyCodesFromBytes, ::testing::ValuesIn(kFunctionKeys),
                         [](const auto& test) { return std::string(test.param.name); });

// Nothing unknown or broken yields a key, and what follows still decodes.
const KeyCase kGarbage[] = {
    {"UnknownTilde", "\x1b[99~x", {'x'}},
    {"QueryReply",
     "\x1b[?1;2c\x1b[>0;276;0c"
     "y",
     {'y'}},
    {"IntermediateByte",
     "\x1b[1 q"
     "z",
     {'z'}},
    {"EscCutsSequence", "\x1b[1;\x1b[A", {328}},
    {"ControlCutsSequence", "\x1b[1\r", {13}},
    {"LinuxConsoleUnknown", "\x1b[[Zq", {'q'}},
    {"Ss3Unknown", "\x1bO~w", {'w'}},
    {"OverlongSequence", "\x1b[" + std::string(200, '1') + "Az", {'z'}},
    {"HugeParameter", "\x1b[99999999999999999999;5D", {371}},
};
INSTANTIATE_TEST_SUITE_P(Garbage, KeyCodesFromBytes, ::testing::ValuesIn(kGarbage),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(KeyDecoderAnswers, GreyKeysCarryE0AndTheHeldModifiers) {
  const auto events = FeedWhole("\x1b[1;2D\x1b[1;3H\x1b[1;5D\x1b[Z\x1bp");
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(std::get<KeyPress>(events[0]), (KeyPress{0xE0, 0x4B, platform::kLeftShiftBit}));
  EXPECT_EQ(std::get<KeyPress>(events[1]), (KeyPress{0x00, 0x97, platform::kAltBit}));
  EXPECT_EQ(std::get<KeyPress>(events[2]), (KeyPress{0xE0, 0x73, platform::kCtrlBit}));
  EXPECT_EQ(std::get<KeyPress>(events[3]), (KeyPress{0x00, 0x0F, platform::kLeftShiftBit}));
  EXPECT_EQ(std::get<KeyPress>(events[4]), (KeyPress{0x00, 0x19, platform::kAltBit}));
}

TEST(KeyDecoderAnswers, PlainKeysCarryTheirScanCodes) {
  const auto events = FeedWhole("a\r\x7f\t");
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(std::get<KeyPress>(events[0]), (KeyPress{'a', 0x1E, 0}));
  EXPECT_EQ(std::get<KeyPress>(events[1]), (KeyPress{'\r', 0x1C, 0}));
  EXPECT_EQ(std::get<KeyPress>(events[2]), (KeyPress{8, 0x0E, 0}));
  EXPECT_EQ(std::get<KeyPress>(events[3]), (KeyPress{'\t', 0x0F, 0}));
}

}  // namespace
}  // namespace zv::terminal
