#pragma once
// While a HeapRefusal lives, every allocation that may fail quietly (the
// nothrow forms of new) gets no memory.
namespace zv::test {

class HeapRefusal {
 public:
  HeapRefusal();
  ~HeapRefusal();
  HeapRefusal(const HeapRefusal&) = delete;
  HeapRefusal& operator=(const HeapRefusal&) = delete;
};

}  // namespace zv::test
