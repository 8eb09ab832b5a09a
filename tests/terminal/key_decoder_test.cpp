/*
 * Feeds raw terminal bytes to KeyDecoder and compares the keys that come out. The tables pair a
 * byte string with the KeyCodes expected, and one parameterized test runs them, feeding each
 * string whole and byte by byte, so a sequence split between reads must give the same keys. The
 * helpers return InputEvents, which KeyCodes passes through the key reader on a fake PC, so the
 * tables check decoder and reader together. The dialect tests build decoders with settings of
 * their own, and the answer tests look at the KeyPress events before the reader gets them.
 */
#include "terminal/decoder/key_decoder.h"

#include <gtest/gtest.h>

#include "decoder_cases.h"
#include "key_names.h"

namespace zv::terminal {
namespace {

using test::Alt;
using test::AltF;
using test::Ctrl;
using test::CtrlF;
using test::FeedBytewise;
using test::FeedWhole;
using test::KeyCodes;
using test::Shift;
using test::ShiftF;
using Codes = std::vector<uint16_t>;

struct KeyCase {
  const char* name;
  // Owned, because one case is put together at run time (200 digits). A plain literal ends at its
  // first zero byte, so a case holding 00h would need an explicit length.
  std::string bytes;
  Codes codes;
};

// GoogleTest finds this through the argument's namespace and prints the case's name where it would
// otherwise dump the struct's bytes.
void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.name;
}

class KeyCodesFromBytes : public ::testing::TestWithParam<KeyCase> {};

// Neither way of feeding calls Expire, so a sequence still unfinished at the end of a case yields
// nothing here. A lone ESC therefore cannot be tested through these tables.
TEST_P(KeyCodesFromBytes, WholeAndOneByteAtATime) {
  const KeyCase& c = GetParam();
  EXPECT_EQ(KeyCodes(FeedWhole(c.bytes)), c.codes) << "fed whole";
  EXPECT_EQ(KeyCodes(FeedBytewise(c.bytes)), c.codes) << "fed byte by byte";
}

// The result becomes part of the test's name, so GoogleTest needs it unique within a table and
// made of letters, digits and underscores only.
std::string CaseName(const ::testing::TestParamInfo<KeyCase>& info) {
  return info.param.name;
}

// Literals are split where a hex escape meets a character that is itself a hex digit: "\xc3a"
// would be read as one escape. In the malformed case FFh starts no character, C3h is cut off by
// the a, which is still typed, and C0 AF and E0 80 80 are overlong forms that give nothing.
const KeyCase kCharacters[] = {
    {"Letters", "aZ~ ", {'a', 'Z', '~', ' '}},
    {"CtrlLetters", "\x01\x11\x1a", {Ctrl('A'), Ctrl('Q'), Ctrl('Z')}},
    {"BackspaceAsDel", "\x7f", {kBackspace}},
    {"BackspaceAsCtrlH", "\x08", {kBackspace}},
    {"TabEnter", "\t\r", {kTab, kEnter}},
    // é ü £ ½ ░, as their code page 437 bytes.
    {"Utf8InCodePage",
     "\xc3\xa9\xc3\xbc\xc2\xa3\xc2\xbd\xe2\x96\x91",
     {0x82, 0x81, 0x9C, 0xAB, 0xB0}},
    {"Utf8NotInCodePage", "\xe2\x82\xac\xf0\x9f\x98\x80x", {'x'}},
    {"Utf8SmileyIsNoCtrlA", "\xe2\x98\xba", {}},
    {"Utf8Malformed",
     "\xff\xc3"
     "a\xc0\xaf\xe0\x80\x80"
     "b",
     {'a', 'b'}},
    // ╛ is E2 95 9B: its 9Bh is part of the character, no CSI.
    {"Utf8HoldingA9BhIsNoIntroducer", "\xe2\x95\x9b", {0xBE}},
};
// The prefix keeps the tables apart, so a name such as CtrlLetters can stand in this one and in
// the Unambiguous one.
INSTANTIATE_TEST_SUITE_P(Characters, KeyCodesFromBytes, ::testing::ValuesIn(kCharacters), CaseName);

// The digit row is indexed by place, not by digit: 1 is 0, 0 is 9 and = is 11, giving scan code
// 78h + 11 = 83h. In ESC ESC a the second ESC settles the first as Escape and then makes the a
// Alt+A.
const KeyCase kAltKeys[] = {
    {"AltP", "\x1bp", {kAltP}},
    {"AltShiftP", "\x1bP", {kAltP}},
    {"AltS", "\x1bs", {kAltS}},
    {"AltQ", "\x1bq", {AltLetter('Q')}},
    {"AltM", "\x1bm", {AltLetter('M')}},
    {"AltDigit",
     "\x1b"
     "1\x1b"
     "0\x1b=",
     {test::AltDigitRow(0), test::AltDigitRow(9), test::AltDigitRow(11)}},
    {"AltBackspace", "\x1b\x7f", {test::kAltBackspace}},
    {"AltTab", "\x1b\t", {test::kAltTab}},
    {"AltSpaceKeepsTheSpace", "\x1b ", {' '}},
    {"EscEscIsEscape",
     "\x1b\x1b"
     "a",
     {kEscape, AltLetter('A')}},
    // rxvt: Alt as an ESC before the key's whole sequence.
    {"EscBeforeASequence",
     "\x1b\x1b[A\x1b\x1b[5~\x1b\x1bOP\x1b\x1b[1;5D",
     {Alt(kUp), Alt(kPgUp), AltF(1), Alt(kLeft)}},
};
INSTANTIATE_TEST_SUITE_P(Alt, KeyCodesFromBytes, ::testing::ValuesIn(kAltKeys), CaseName);

// The xterm modifier parameter is 1 plus Shift 1, Alt 2 and Ctrl 4: 3 is Alt, 5 is Ctrl, and 6 is
// Ctrl with Shift, which gives the plain Ctrl code. In the rxvt forms the last byte tells the
// modifier instead: $ for Shift, ^ for Ctrl, @ for both.
const KeyCase kCursorBlock[] = {
    {"CsiArrows", "\x1b[A\x1b[B\x1b[C\x1b[D", {kUp, kDown, kRight, kLeft}},
    {"Ss3Arrows", "\x1bOA\x1bOB\x1bOC\x1bOD", {kUp, kDown, kRight, kLeft}},
    {"HomeEndCsi", "\x1b[H\x1b[F", {kHome, kEnd}},
    {"HomeEndSs3", "\x1bOH\x1bOF", {kHome, kEnd}},
    {"HomeEndVt", "\x1b[1~\x1b[4~", {kHome, kEnd}},
    {"HomeEndRxvt", "\x1b[7~\x1b[8~", {kHome, kEnd}},
    {"InsDelPages", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {kIns, kDel, kPgUp, kPgDn}},
    {"KeypadCentre", "\x1b[E\x1b[G", {kCentre, kCentre}},
    {"ShiftKeepsPlainCode",
     "\x1b[1;2D\x1b[1;2H\x1b[3;2~",
     {Shift(kLeft), Shift(kHome), Shift(kDel)}},
    {"AltCodes",
     "\x1b[1;3H\x1b[1;3A\x1b[5;3~\x1b[1;3D\x1b[1;3C\x1b[1;3F\x1b[1;3B\x1b[6;3~\x1b[2;3~\x1b[3;3~",
     {Alt(kHome), Alt(kUp), Alt(kPgUp), Alt(kLeft), Alt(kRight), Alt(kEnd), Alt(kDown), Alt(kPgDn),
      Alt(kIns), Alt(kDel)}},
    {"CtrlCodes",
     "\x1b[1;5D\x1b[1;5C\x1b[1;5H\x1b[1;5F\x1b[5;5~\x1b[6;5~\x1b[1;5A\x1b[1;5B\x1b[2;5~\x1b[3;5~",
     {kCtrlLeft, kCtrlRight, kCtrlHome, kCtrlEnd, kCtrlPgUp, kCtrlPgDn, kCtrlUp, kCtrlDown,
      kCtrlIns, kCtrlDel}},
    {"CtrlShiftIsCtrl", "\x1b[1;6D", {kCtrlLeft}},
    {"OldXtermSs3Modifier", "\x1bO5D", {kCtrlLeft}},
    {"RxvtShiftArrows",
     "\x1b[a\x1b[b\x1b[c\x1b[d",
     {Shift(kUp), Shift(kDown), Shift(kRight), Shift(kLeft)}},
    {"RxvtCtrlArrows", "\x1bOa\x1bOb\x1bOc\x1bOd", {kCtrlUp, kCtrlDown, kCtrlRight, kCtrlLeft}},
    {"RxvtShiftCtrlAndBoth",
     "\x1b[2$\x1b[7$\x1b[3^\x1b[8^\x1b[5@",
     {Shift(kIns), Shift(kHome), kCtrlDel, kCtrlEnd, kCtrlPgUp}},
    {"RxvtShiftBeforeALetter", "\x1b[2$x", {Shift(kIns), 'x'}},
    {"EightBitIntroducers",
     "\x9b"
     "A\x9b"
     "1;5D\x8fH",
     {kUp, kCtrlLeft, kHome}},
};
INSTANTIATE_TEST_SUITE_P(CursorBlock, KeyCodesFromBytes, ::testing::ValuesIn(kCursorBlock),
                         CaseName);

// The numbers before the tilde have gaps: 15 is F5 but 17 is F6, and 21 is F10 but 23 is F11. 25
// stands for Shift+F3, so 25 with ^ is Shift and Ctrl together; Ctrl wins, as it does for 13 with
// @.
const KeyCase kFunctionKeys[] = {
    {"F1toF4Ss3", "\x1bOP\x1bOQ\x1bOR\x1bOS", {kF1, kF2, kF3, kF4}},
    {"F1toF4Vt", "\x1b[11~\x1b[12~\x1b[13~\x1b[14~", {kF1, kF2, kF3, kF4}},
    {"F1toF5LinuxConsole", "\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E", {kF1, kF2, kF3, kF4, kF5}},
    {"F5toF12",
     "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~\x1b[23~\x1b[24~",
     {kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12}},
    {"Modified",
     "\x1b[1;2P\x1b[15;2~\x1b[21;5~\x1b[24;3~\x1b[23;2~",
     {ShiftF(1), ShiftF(5), CtrlF(10), AltF(12), ShiftF(11)}},
    {"ShiftedOnLinuxConsole", "\x1b[25~\x1b[34~", {ShiftF(3), ShiftF(10)}},
    {"RxvtModified",
     "\x1b[11^\x1b[23$\x1b[25^\x1b[13@",
     {CtrlF(1), ShiftF(11), CtrlF(3), CtrlF(3)}},
    {"EightBitSs3", "\x8fP\x8fS", {kF1, kF4}},
    {"ShiftTab", "\x1b[Z", {kShiftTab}},
};
INSTANTIATE_TEST_SUITE_P(FunctionKeys, KeyCodesFromBytes, ::testing::ValuesIn(kFunctionKeys),
                         CaseName);

// The keyboard protocol's CSI code ; modifiers u (its first level): the same
// answers as the legacy bytes; its private keys and replies give none.
const KeyCase kUnambiguousKeys[] = {
    {"Escape", "\x1b[27u", {kEscape}},
    {"EscapeWithAModifier", "\x1b[27;2u", {kEscape}},
    {"AltLetters", "\x1b[115;3u\x1b[103;3u\x1b[112;4u", {kAltS, AltLetter('G'), kAltP}},
    {"CtrlLetters", "\x1b[99;5u\x1b[108;5u\x1b[122;5u", {Ctrl('C'), Ctrl('L'), Ctrl('Z')}},
    {"CtrlBracketIsEscapeCtrlBackslashItsByte", "\x1b[91;5u\x1b[92;5u\x1b[49;5u", {kEscape, 0x1C}},
    {"EnterTabBackspace", "\x1b[13u\x1b[9u\x1b[127u", {kEnter, kTab, kBackspace}},
    {"ShiftTab", "\x1b[9;2u", {kShiftTab}},
    {"AltTabAndBackspace", "\x1b[9;3u\x1b[127;3u", {test::kAltTab, test::kAltBackspace}},
    {"PlainAndShiftedText", "\x1b[97u\x1b[97;2u", {'a', 'A'}},
    {"AltDigit", "\x1b[49;3u", {test::AltDigitRow(0)}},
    {"ProtocolKeysAndRepliesGiveNothing",
     "\x1b[57399u\x1b[?1u\x1b[u"
     "x",
     {'x'}},
    {"LegacyKeysStillDecode", "\x1b[21~\x1b[1;5D\x1b[A", {kF10, kCtrlLeft, kUp}},
    {"EscapeJustBeforeTheAnswerOrAClick", "\x1b\x1b[?1u\x1b\x1b[<0;2;3M", {kEscape, kEscape}},
};
// The table's last case is the exception to ESC before a sequence meaning Alt: before a reply or a
// mouse report the first ESC is the Escape key. The click itself is no KeyPress, so KeyCodes skips
// it.
INSTANTIATE_TEST_SUITE_P(Unambiguous, KeyCodesFromBytes, ::testing::ValuesIn(kUnambiguousKeys),
                         CaseName);

// Nothing unknown or broken yields a key, and what follows still decodes.
const KeyCase kGarbage[] = {
    {"UnknownTilde", "\x1b[99~x", {'x'}},
    {"QueryReply",
     "\x1b[?1;2c\x1b[>0;276;0c"
     "y",
     {'y'}},
    {"EightBitQueryReply",
     "\x9b?64;1c"
     "y",
     {'y'}},
    {"ModeReplyIsNoRxvtKey",
     "\x1b[12;2$y"
     "y",
     {'y'}},
    {"IntermediateByte",
     "\x1b[1 q"
     "z",
     {'z'}},
    {"EscCutsSequence", "\x1b[1;\x1b[A", {kUp}},
    {"ControlCutsSequence", "\x1b[1\r", {kEnter}},
    {"LinuxConsoleUnknown", "\x1b[[Zq", {'q'}},
    {"Ss3Unknown", "\x1bO~w", {'w'}},
    {"OverlongSequence", "\x1b[" + std::string(200, '1') + "Az", {'z'}},
    {"HugeParameter", "\x1b[99999999999999999999;5D", {kCtrlLeft}},
    // A cursor-position answer come too late, below the first row; on it,
    // it is Shift+F3 as xterm sends it.
    {"LateCursorAnswer", "\x1b[2;2R\x1b[25;80Rs\x1b[1;2R", {'s', ShiftF(3)}},
};
// Two of these cases guard the limits: the 200 digits are swallowed up to their final A, so only z
// is typed, and a first parameter too large for 64 bits must not spoil the 5 behind it, which
// still makes Ctrl+Left.
INSTANTIATE_TEST_SUITE_P(Garbage, KeyCodesFromBytes, ::testing::ValuesIn(kGarbage), CaseName);

TEST(KeyDecoderDialect, EscTabIsShiftTabWhereTheTerminalSaysSo) {
  KeyDecoder linux_console({.escape_tab_is_shift_tab = true});
  std::vector<InputEvent> out;
  // Only ESC Tab depends on the setting; ESC[Z is Shift+Tab in either dialect.
  linux_console.Feed("\x1b\t\x1b[Z", 0, out);
  EXPECT_EQ(KeyCodes(out), (Codes{kShiftTab, kShiftTab}));
  EXPECT_EQ(KeyCodes(FeedWhole("\x1b\t")), Codes{test::kAltTab});
}

// é ü £ typed in Latin-1 are their code page 437 bytes; the set's control
// codes type nothing, 9Bh still starts a sequence, and the two bytes of a
// UTF-8 é are Ã and ©, which the code page lacks.
TEST(KeyDecoderDialect, EightBitCharactersComeFromTheirSet) {
  KeyDecoder latin1({.charset = CharsetNamed("ISO-8859-1")});
  std::vector<InputEvent> out;
  latin1.Feed(
      "\xe9\xfc\xa3\x80\x85\x9b"
      "A\xc3\xa9",
      0, out);
  EXPECT_EQ(KeyCodes(out), (Codes{0x82, 0x81, 0x9C, kUp}));
}

// ZORVCFG_META=8bit: Alt+g arrives as g with bit 7 set, "ç" (C3 A7 in
// UTF-8, E7h in Latin-1), Alt+S as "Ó"; whole or cut between the bytes.
// Without the setting "ç" is typed as itself.
TEST(KeyDecoderDialect, AltAsTheEighthBitOnlyWhereSaid) {
  // Clearing bit 7 gives the letter: C3 A7 is U+00E7, less 80h is 67h, g; C3 B3 is U+00F3, giving
  // 73h, s; C3 A5 is U+00E5, giving 65h, e.
  const Codes alt_g_s_then_e_acute{AltLetter('G'), kAltS, AltLetter('E')};
  KeyDecoder utf8({.meta_bit = true});
  std::vector<InputEvent> out;
  utf8.Feed("\xc3\xa7\xc3\xb3\xc3\xa5", 0, out);
  EXPECT_EQ(KeyCodes(out), alt_g_s_then_e_acute);
  // Feed appends, so the events of the first run must go before the second is compared. The
  // decoder can be kept, as the bytes so far were whole characters.
  out.clear();
  for (const char byte : std::string("\xc3\xa7\xc3\xb3\xc3\xa5"))
    utf8.Feed(std::string(1, byte), 0, out);
  EXPECT_EQ(KeyCodes(out), alt_g_s_then_e_acute) << "byte by byte";
  KeyDecoder latin1({.charset = CharsetNamed("ISO-8859-1"), .meta_bit = true});
  out.clear();
  // In Latin-1 a single byte is the whole character: E7h becomes g and F3h becomes s.
  latin1.Feed("\xe7\xf3", 0, out);
  EXPECT_EQ(KeyCodes(out), (Codes{AltLetter('G'), kAltS}));
  EXPECT_EQ(KeyCodes(FeedWhole("\xc3\xa7\xe2\x96\x91")), (Codes{0x87, 0xB0}))
      << "without the setting, ç and ░ are characters";
  KeyDecoder utf8_other({.meta_bit = true});
  out.clear();
  utf8_other.Feed("\xe2\x96\x91", 0, out);
  EXPECT_EQ(KeyCodes(out), Codes{0xB0}) << "characters past U+00FF stay characters";
}

TEST(KeyDecoderAnswers, GreyKeysCarryE0AndTheHeldModifiers) {
  const auto events = FeedWhole("\x1b[1;2D\x1b[1;3H\x1b[1;5D\x1b[Z\x1bp\x1b ");
  // This has to stop the test on failure, since indexing a shorter vector below would be
  // undefined.
  ASSERT_EQ(events.size(), 6u);
  EXPECT_EQ(std::get<KeyPress>(events[0]), (KeyPress{0xE0, 0x4B, platform::kLeftShiftBit}));
  // With Alt the character is 0 and the scan code names the combination; Shift+Left above keeps
  // the plain 4Bh and shows Shift only in the shift state.
  EXPECT_EQ(std::get<KeyPress>(events[1]), (KeyPress{0x00, 0x97, platform::kAltBit}));
  EXPECT_EQ(std::get<KeyPress>(events[2]), (KeyPress{0xE0, 0x73, platform::kCtrlBit}));
  EXPECT_EQ(std::get<KeyPress>(events[3]), (KeyPress{0x00, 0x0F, platform::kLeftShiftBit}));
  EXPECT_EQ(std::get<KeyPress>(events[4]), (KeyPress{0x00, 0x19, platform::kAltBit}));
  // Alt+Space still carries its character, so only the shift state tells it from a plain space.
  EXPECT_EQ(std::get<KeyPress>(events[5]), (KeyPress{' ', 0x39, platform::kAltBit}));
}

TEST(KeyDecoderAnswers, PlainKeysCarryTheirScanCodes) {
  const auto events = FeedWhole("a\r\x7f\t");
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(std::get<KeyPress>(events[0]), (KeyPress{'a', 0x1E, 0}));
  EXPECT_EQ(std::get<KeyPress>(events[1]), (KeyPress{'\r', 0x1C, 0}));
  // The terminal sent 7Fh, but the answer holds 8, the character the BIOS gives for Backspace.
  EXPECT_EQ(std::get<KeyPress>(events[2]), (KeyPress{8, 0x0E, 0}));
  EXPECT_EQ(std::get<KeyPress>(events[3]), (KeyPress{'\t', 0x0F, 0}));
}

}  // namespace
}  // namespace zv::terminal
