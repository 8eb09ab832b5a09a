#pragma once
// The end of what the terminal sends back: terminals answer in order, so
// once the answer to a request for the primary device attributes has come,
// so has every answer to what was sent before it (an 8-bit terminal takes
// stray bytes as questions too).
#include <cstdint>
#include <string_view>

namespace zv::terminal {

// The request (DA): every VT-like terminal answers CSI ? ... c.
inline constexpr std::string_view kAttributesRequest = "\x1b[c";

class AttributesAnswer {
 public:
  // Looks at the next bytes the terminal sent; true once the answer has
  // gone by, however the reads cut it.
  bool Seen(std::string_view bytes);

 private:
  enum class State : uint8_t { kOutside, kEscape, kIntroduced, kParameters };
  State state_ = State::kOutside;
  bool seen_ = false;
};

}  // namespace zv::terminal
