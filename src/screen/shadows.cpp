// Box shadows: the box's outline moved towards one side, less the box, cut
// at the screen's edges.
#include <algorithm>

#include "screen/screen_writer.h"
#include "screen/shadow_settings.h"

namespace zv {

ShadowSettings* ShadowLook = nullptr;
ScrollChars* ScrollLook = nullptr;

namespace {

struct Strip {
  int left, top, right, bottom;
};

// The rectangle of box and shadow together, before it is cut at the screen.
Strip OutlineOf(uint8_t where, const Strip& box, int w, int d) {
  switch (where) {
    case kShadowUpLeft:
      return {box.left - w, box.top - d, box.right, box.bottom};
    case kShadowUpRight:
      return {box.left, box.top - d, box.right + w, box.bottom};
    case kShadowDownLeft:
      return {box.left - w, box.top, box.right, box.bottom + d};
    default:
      return {box.left, box.top, box.right + w, box.bottom + d};
  }
}

// The two strips to shade, in drawing order, given the cut outline r.
void StripsOf(uint8_t where, const Strip& b, const Strip& r, int w, int d, Strip (&out)[2]) {
  switch (where) {
    case kShadowUpLeft:
      out[0] = {r.left, r.top, b.left - 1, b.bottom - d};
      out[1] = {b.left, r.top, b.right - w, b.top - 1};
      break;
    case kShadowUpRight:
      out[0] = {b.left + w, r.top, r.right, b.top - 1};
      out[1] = {b.right + 1, b.top, r.right, b.bottom - d};
      break;
    case kShadowDownLeft:
      out[0] = {r.left, b.top + d, b.left - 1, r.bottom};
      out[1] = {b.left, b.bottom + 1, b.right - w, r.bottom};
      break;
    default:
      out[0] = {b.left + w, b.bottom + 1, r.right, r.bottom};
      out[1] = {b.right + 1, b.top + d, r.right, b.bottom};
      break;
  }
}

}  // namespace

void ScreenWriter::ShadowBox(uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, Attr attr,
                             uint8_t style) {
  DrawBox(x1, y1, x2, y2, 0, 0, attr, attr, attr, style, true, "");
  DrawShadow(x1, y1, x2, y2, *ShadowLook);
}

// Shadows are always cast on the global screen.
void ScreenWriter::DrawShadow(int x1, int y1, int x2, int y2, const ShadowSettings& s) {
  if (s.Where > kShadowDownRight) return;
  const Strip box{x1, y1, x2, y2};
  Strip r = OutlineOf(s.Where, box, s.ShadowWidth, s.ShadowDepth);
  r = {std::max(r.left, 1), std::max(r.top, 1), std::min(r.right, int{Screen->Width()}),
       std::min(r.bottom, int{Screen->Depth()})};
  Strip strips[2];
  StripsOf(s.Where, box, r, s.ShadowWidth, s.ShadowDepth, strips);
  for (const Strip& strip : strips) {
    if (strip.left > strip.right || strip.top > strip.bottom) continue;
    const auto left = static_cast<uint8_t>(strip.left), top = static_cast<uint8_t>(strip.top);
    const auto right = static_cast<uint8_t>(strip.right);
    const auto bottom = static_cast<uint8_t>(strip.bottom);
    if (s.ShadowChar == ' ') {
      Screen->PaintArea(left, top, right, bottom, s.ShadowAttr);
    } else {
      Screen->FillArea(left, top, right, bottom, s.ShadowAttr, s.ShadowChar);
    }
  }
}

}  // namespace zv
