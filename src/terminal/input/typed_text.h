#pragma once
// A text given on the command line, in the locale's character set, as the
// code page 437 bytes that typing it on the terminal gives.
#include <optional>
#include <string>
#include <string_view>

#include "terminal/charset/charset.h"

namespace zv::terminal {

// Bytes below 80h stay as they are; any other character becomes its code
// page 437 byte, as the key decoder makes it. Nullopt when a character has
// none (typing it would give nothing) or the text is malformed.
std::optional<std::string> TypedBytes(std::string_view text, const Charset& charset);

}  // namespace zv::terminal
