#pragma once
// What turning one screen into another must cost at the least, and what
// the plainest full paint of a screen costs; both from the cell buffers of
// terminal models, so they hold for any program's output.
#include <cstddef>

#include "support/vt_model.h"

namespace zv::bench {

using test::VtModel;

// The fewest bytes that make a terminal showing `before` show `after`: the
// changed cells' glyphs, with the cheapest cursor moves and SGR changes
// between them (or unchanged cells written again where that is cheaper),
// the changed stretches taken in the best order, then the cursor to its
// place and its visibility and shape. Erases, repeats and tabs are not
// used. Both models have the same size.
std::size_t FewestBytes(const VtModel& before, const VtModel& after);

// Every cell once: one cursor move per row, one SGR from a reset for each
// run of one colour in it, UTF-8 glyphs.
std::size_t PlainPaintBytes(const VtModel& screen);

}  // namespace zv::bench
