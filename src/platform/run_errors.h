#pragma once
// The run-time error numbers this program can stop with; each is also the
// exit code of the stop.
namespace zv::platform {

inline constexpr int kFileNotFound = 2;
inline constexpr int kPathNotFound = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5;
inline constexpr int kDiskReadError = 100;
inline constexpr int kDiskWriteError = 101;
inline constexpr int kFileNotOpen = 103;
inline constexpr int kFileNotOpenForOutput = 105;
inline constexpr int kInvalidNumber = 106;
inline constexpr int kRangeCheckError = 201;
inline constexpr int kHeapOverflow = 203;

}  // namespace zv::platform
