#include "failing_heap.h"

#include <cstddef>
#include <new>

namespace {
bool refusing = false;
}  // namespace

namespace zv::test {

HeapRefusal::HeapRefusal() {
  refusing = true;
}
HeapRefusal::~HeapRefusal() {
  refusing = false;
}

}  // namespace zv::test

// The memory comes from the ordinary forms, so the ordinary deletes match.
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
  if (refusing) return nullptr;
  try {
    return ::operator new(bytes);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
  if (refusing) return nullptr;
  try {
    return ::operator new[](bytes);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
