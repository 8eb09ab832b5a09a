// The escape sequences terminals send for the cursor block, the function
// keys and Shift+Tab, in the xterm, VT, rxvt and Linux console spellings.
#include "terminal/decoder/csi_sequences.h"

#include <algorithm>
#include <array>

#include "platform/keyboard_bios.h"
#include "terminal/decoder/mouse_reports.h"
#include "terminal/decoder/scan_codes.h"
#include "terminal/decoder/unambiguous_keys.h"

namespace zv::terminal::decode {
namespace {

constexpr int kMaxParameter = 9999;

struct Parameters {
  char marker = 0;  // < = > ? before the numbers
  bool intermediate = false;
  int count = 0;
  std::array<int, 3> value{};
};

uint8_t ShiftBits(uint8_t modifiers) {
  uint8_t bits = 0;
  if (modifiers & kShiftMod) bits |= platform::kLeftShiftBit;
  if (modifiers & kAltMod) bits |= platform::kAltBit;
  if (modifiers & kCtrlMod) bits |= platform::kCtrlBit;
  return bits;
}

// The xterm modifier parameter is 1 + the modifier bits; absent or 1 is none.
uint8_t ModifiersOf(int parameter) {
  return parameter > 1 ? static_cast<uint8_t>((parameter - 1) & 0x07) : 0;
}

// An enhanced BIOS gives Alt and Ctrl codes of their own; Shift keeps the
// plain code (with the Shift bit). The keypad centre is no grey key.
KeyPress CursorPress(const scan::CursorKey& key, uint8_t modifiers) {
  const uint8_t shift = ShiftBits(modifiers);
  const uint8_t character = key.plain == scan::kCentre.plain ? 0 : scan::kGreyKey;
  if ((modifiers & kAltMod) && key.alt != 0) return {0, key.alt, shift};
  if (modifiers & kCtrlMod) return {character, key.ctrl, shift};
  return {character, key.plain, shift};
}

KeyPress FunctionPress(int number, uint8_t modifiers) {
  const scan::FunctionKey key = scan::FunctionKeyCodes(number);
  const uint8_t shift = ShiftBits(modifiers);
  if (modifiers & kAltMod) return {0, key.alt, shift};
  if (modifiers & kCtrlMod) return {0, key.ctrl, shift};
  if (modifiers & kShiftMod) return {0, key.shift, shift};
  return {0, key.plain, shift};
}

// The arrow of a final A..D, or of rxvt's a..d for a modified arrow.
const scan::CursorKey* ArrowOf(char final_byte) {
  switch (final_byte) {
    case 'A':
    case 'a':
      return &scan::kUp;
    case 'B':
    case 'b':
      return &scan::kDown;
    case 'C':
    case 'c':
      return &scan::kRight;
    case 'D':
    case 'd':
      return &scan::kLeft;
    default:
      return nullptr;
  }
}

bool IsRxvtArrow(char final_byte) {
  return final_byte >= 'a' && final_byte <= 'd';
}

// A final letter: the cursor keys, F1-F4 (xterm CSI 1;mP, SS3 P) and CSI Z.
std::optional<KeyPress> LetterKey(char final_byte, uint8_t modifiers) {
  if (const scan::CursorKey* arrow = ArrowOf(final_byte)) return CursorPress(*arrow, modifiers);
  switch (final_byte) {
    case 'E':
    case 'G':  // the Linux console's keypad 5
      return CursorPress(scan::kCentre, modifiers);
    case 'F':
      return CursorPress(scan::kEnd, modifiers);
    case 'H':
      return CursorPress(scan::kHome, modifiers);
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      return FunctionPress(final_byte - 'P' + 1, modifiers);
    case 'Z':
      return KeyPress{0, scan::kTab, platform::kLeftShiftBit};
    default:
      return std::nullopt;
  }
}

// CSI n ~ of the function keys: 11..24 as xterm and VT terminals send
// them; 25..34 the Shift+F3..F10 of the Linux console and rxvt.
struct TildeFunction {
  int code;
  int key;
  bool shifted;
};
constexpr TildeFunction kTildeFunctions[] = {
    {11, 1, false},  {12, 2, false},  {13, 3, false}, {14, 4, false}, {15, 5, false},
    {17, 6, false},  {18, 7, false},  {19, 8, false}, {20, 9, false}, {21, 10, false},
    {23, 11, false}, {24, 12, false}, {25, 3, true},  {26, 4, true},  {28, 5, true},
    {29, 6, true},   {31, 7, true},   {32, 8, true},  {33, 9, true},  {34, 10, true},
};

// CSI n ~ of the cursor block: 1/7 and 4/8 are Home and End in the VT and
// rxvt spellings.
std::optional<KeyPress> TildeKey(int number, uint8_t modifiers) {
  constexpr const scan::CursorKey* kCursorKeys[] = {nullptr,          &scan::kHome, &scan::kInsert,
                                                    &scan::kDelete,   &scan::kEnd,  &scan::kPageUp,
                                                    &scan::kPageDown, &scan::kHome, &scan::kEnd};
  if (number >= 1 && number <= 8) return CursorPress(*kCursorKeys[number], modifiers);
  for (const TildeFunction& f : kTildeFunctions) {
    if (f.code != number) continue;
    return FunctionPress(f.key, f.shifted ? modifiers | kShiftMod : modifiers);
  }
  return std::nullopt;
}

// rxvt ends CSI n with $ for Shift, ^ for Ctrl and @ for both, where
// xterm and VT terminals send ~ and a modifier parameter.
std::optional<uint8_t> NumberFinalModifiers(char final_byte) {
  switch (final_byte) {
    case '~':
      return 0;
    case '$':
      return kShiftMod;
    case '^':
      return kCtrlMod;
    case '@':
      return kCtrlMod | kShiftMod;
    default:
      return std::nullopt;
  }
}

std::optional<KeyPress> KeyMeaning(const Parameters& p, char final_byte, uint8_t held) {
  if (const auto modifiers = NumberFinalModifiers(final_byte)) {
    if (p.count < 1) return std::nullopt;
    return TildeKey(p.value[0], ModifiersOf(p.value[1]) | *modifiers | held);
  }
  // rxvt's Shift+arrow: CSI a .. CSI d.
  if (IsRxvtArrow(final_byte)) {
    if (p.count != 0) return std::nullopt;
    return CursorPress(*ArrowOf(final_byte), kShiftMod | held);
  }
  // F3's first number is 1 or left out; CSI row ; column R below the first
  // row is a late answer to a cursor-position question, no Shift+F3.
  if (final_byte == 'R' && p.count >= 1 && p.value[0] > 1) return std::nullopt;
  return LetterKey(final_byte, ModifiersOf(p.count >= 2 ? p.value[1] : 0) | held);
}

std::optional<InputEvent> Meaning(const Parameters& p, char final_byte, uint8_t held) {
  if (p.intermediate) return std::nullopt;
  if (p.marker == '<') {
    if (p.count != 3) return std::nullopt;
    if (auto report = SgrMouse(p.value[0], p.value[1], p.value[2], final_byte)) return *report;
    return std::nullopt;
  }
  if (p.marker == '?' && final_byte == 'u' && p.count == 1) return KeyboardProtocolReply{};
  if (p.marker != 0) return std::nullopt;  // replies to queries, private reports
  if (final_byte == '~' && p.count == 1 && (p.value[0] == 200 || p.value[0] == 201)) {
    return PasteMark{p.value[0] == 200};
  }
  if (final_byte == 'u') {
    if (p.count < 1) return std::nullopt;
    if (auto key = UnambiguousKey(p.value[0], ModifiersOf(p.value[1]) | held)) return *key;
    return std::nullopt;
  }
  if (auto key = KeyMeaning(p, final_byte, held)) return *key;
  return std::nullopt;
}

// rxvt's $ follows a single number at once; elsewhere $ is an
// intermediate byte (as in replies, which come with two numbers or more).
bool IsRxvtShiftFinal(const Parameters& p, uint8_t byte) {
  return byte == '$' && p.marker == 0 && p.count == 1 && !p.intermediate;
}

// A parameter byte 30h..3Fh at position `index` of the sequence.
void Take(Parameters& p, uint8_t byte, std::size_t index) {
  const int slots = static_cast<int>(p.value.size());
  if (byte >= '0' && byte <= '9') {
    if (p.count == 0) p.count = 1;
    if (p.count <= slots) {
      int& value = p.value[static_cast<std::size_t>(p.count - 1)];
      value = std::min(value * 10 + (byte - '0'), kMaxParameter);
    }
  } else if (byte == ';' || byte == ':') {
    if (p.count == 0) p.count = 1;  // an empty parameter is absent (0)
    ++p.count;
  } else if (index == 0) {
    p.marker = static_cast<char>(byte);
  } else {
    p.intermediate = true;  // a marker out of place
  }
}

}  // namespace

Step ParseCsi(std::string_view rest, uint8_t held) {
  if (rest.empty()) return NeedMore();
  // The Linux console sends ESC [ [ A .. ESC [ [ E for F1..F5.
  if (rest[0] == '[') {
    if (rest.size() < 2) return NeedMore();
    if (rest[1] >= 'A' && rest[1] <= 'E') return Took(2, FunctionPress(rest[1] - 'A' + 1, held));
    const auto second = static_cast<uint8_t>(rest[1]);
    return Took(second >= 0x40 && second <= 0x7E ? 2 : 1);
  }
  if (rest[0] == 'M') {
    Step step = ParseX10Mouse(rest.substr(1));
    if (!step.need_more) ++step.used;
    return step;
  }
  Parameters p;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    const auto byte = static_cast<uint8_t>(rest[i]);
    if ((byte >= 0x40 && byte <= 0x7E) || IsRxvtShiftFinal(p, byte)) {
      if (i >= kLongestSequence) return Took(i + 1);
      return Took(i + 1, Meaning(p, static_cast<char>(byte), held));
    }
    // Anything else breaks the sequence off; that byte is read afresh.
    if (byte < 0x20 || byte > 0x3F) return Took(i);
    if (byte < 0x30) {
      p.intermediate = true;
    } else {
      Take(p, byte, i);
    }
  }
  return NeedMore();
}

Step ParseSs3(std::string_view rest, uint8_t held) {
  // Old xterms put the modifier between ESC O and the letter.
  std::size_t i = 0;
  int modifier = 0;
  while (i < rest.size() && rest[i] >= '0' && rest[i] <= '9') {
    modifier = std::min(modifier * 10 + (rest[i] - '0'), kMaxParameter);
    ++i;
  }
  if (i == rest.size()) return NeedMore();
  const auto byte = static_cast<uint8_t>(rest[i]);
  if (byte < 0x40 || byte > 0x7E) return Took(i);
  // Keypad Enter in application mode.
  if (byte == 'M') return Took(i + 1, KeyPress{'\r', scan::kGreyKey, 0});
  // rxvt's Ctrl+arrow: SS3 a .. SS3 d.
  if (IsRxvtArrow(static_cast<char>(byte))) {
    return Took(i + 1, CursorPress(*ArrowOf(static_cast<char>(byte)), kCtrlMod | held));
  }
  if (auto key = LetterKey(static_cast<char>(byte), ModifiersOf(modifier) | held)) {
    return Took(i + 1, *key);
  }
  return Took(i + 1);
}

}  // namespace zv::terminal::decode
