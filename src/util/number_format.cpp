#include "util/number_format.h"

namespace zv {

NumberFormat* NumberLook = nullptr;

}  // namespace zv
