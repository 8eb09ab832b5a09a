#pragma once
// Which number-field texts a saved ZORVANE.CFG can be read back from. The
// reader skips empty lines and stops on anything but a whole number, so an
// empty field, a lone "-" or "1.5" would shift or break the next start.
#include <string_view>

namespace zv {

// An optional "-", at least one digit and nothing else, within
// -32768..32767. "0", "00" and "-3" are whole numbers; "", "-", "1.5",
// "--" and "3-" are not.
bool IsWholeNumberText(std::string_view text);

}  // namespace zv
