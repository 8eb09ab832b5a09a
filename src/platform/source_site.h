#pragma once
// Where a run-time error was raised: the file and line of the call. Built
// on the compilers' __builtin_FILE and __builtin_LINE, which GCC and clang
// both have, since not every standard library ships std::source_location.
namespace zv::platform {

struct SourceSite {
  const char* file = "";
  unsigned line = 0;

  // As a default argument this names the caller's site.
  static constexpr SourceSite Current(const char* file = __builtin_FILE(),
                                      unsigned line = __builtin_LINE()) {
    return {file, line};
  }
};

}  // namespace zv::platform
