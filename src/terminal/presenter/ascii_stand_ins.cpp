#include "terminal/presenter/ascii_stand_ins.h"

namespace zv::terminal {
namespace {

// 00h..1Fh: faces, suits, notes, arrows and the like.
constexpr char kLow[] = " oo*****#o#oo***><|!PS-|^v><L-^v";
// 80h..FFh, sixteen a row.
constexpr char kHigh[] =
    "CueaaaaceeeiiiAA"   // 80h: accented letters
    "EaAooouuyOUcLYPf"   // 90h
    "aiounNao?--%%!<>"   // A0h
    "###|++++++|+++++"   // B0h: shades, lines and corners
    "++++-++++++++-++"   // C0h
    "+++++++++++#####"   // D0h: corners, blocks
    "aBGpSsutFOOd8fen"   // E0h: Greek and mathematics
    "=+><()/~o..vn2# ";  // F0h

static_assert(sizeof kLow == 0x20 + 1 && sizeof kHigh == 0x80 + 1);

}  // namespace

char AsciiStandIn(uint8_t code) {
  if (code < 0x20) return kLow[code];
  if (code < 0x7F) return static_cast<char>(code);
  if (code == 0x7F) return '^';  // the house
  return kHigh[code - 0x80];
}

}  // namespace zv::terminal
