/*
 * Builds the run-time error report from a number and a source site, and throws it as a
 * ProgramHalt.
 */
#include "platform/halt.h"

#include <cstdio>
#include <string_view>

namespace zv::platform {
namespace {

// A stable 16-bit code for a source file: its base name folded (FNV-1a).
uint16_t SegmentOf(std::string_view file) {
  const auto slash = file.find_last_of('/');
  if (slash != std::string_view::npos) file.remove_prefix(slash + 1);
  uint32_t hash = 2166136261u;
  for (const char c : file) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  // The upper half is mixed into the lower, so all 32 bits count in the 16-bit result.
  return static_cast<uint16_t>(hash ^ (hash >> 16));
}

}  // namespace

std::string RunErrorReport(int number, SourceSite where) {
  char line[48];
  std::snprintf(line, sizeof line, "Runtime error %03d at %04X:%04X.\n", number,
                SegmentOf(where.file), where.line & 0xFFFF);
  return line;
}

void RunError(int number, SourceSite where) {
  throw ProgramHalt(number, RunErrorReport(number, where));
}

void RunError(int number, std::string detail, SourceSite where) {
  ProgramHalt halt(number, RunErrorReport(number, where));
  halt.SetDetail(std::move(detail));
  throw halt;
}

}  // namespace zv::platform
