/*
 * Puts a halt, or a file problem and its reason, into words for standard error. A halt's own
 * detail text is used when it has one; otherwise its exit code is looked up and worded, and the
 * program's name and line end are added last. The message builders only return strings, so the
 * caller must pick the one that fits how far a read or save got. No state is kept between calls.
 */
#include "app/plain_lines.h"

#include <cstdint>
#include <cstdio>

#include "platform/run_errors.h"

namespace zv {

namespace {

constexpr uint8_t kFirstVisible = 0x20, kLastVisible = 0x7E;
// 150 plus the device's error code.
constexpr int kFirstCriticalDiskError = 150, kLastCriticalDiskError = 162;

std::string AtLine(const std::string& file, int line) {
  return file + " line " + std::to_string(line) + ": ";
}

const char* MeaningOf(int number) {
  switch (number) {
    case platform::kFileNotFound:
      return "file not found";
    case platform::kPathNotFound:
      return "path not found";
    case platform::kTooManyOpenFiles:
      return "too many open files";
    case platform::kAccessDenied:
      return "access denied";
    case platform::kDiskReadError:
      return "disk read error";
    case platform::kDiskWriteError:
      return "disk write error";
    case platform::kFileNotOpen:
      return "file not open";
    case platform::kFileNotOpenForOutput:
      return "file not open for output";
    case platform::kInvalidNumber:
      return "invalid numeric format";
    case platform::kRangeCheckError:
      return "a value outside its range";
    case platform::kHeapOverflow:
      return "out of memory";
    default:
      return number >= kFirstCriticalDiskError && number <= kLastCriticalDiskError
                 ? "critical disk error"
                 : nullptr;
  }
}

// For a stop that brought no words of its own: "run-time error 203: out of
// memory".
std::string RunErrorWords(int number) {
  // Null means the number has no known meaning; the line then ends after the number, with no
  // colon.
  const char* meaning = MeaningOf(number);
  const std::string words = "run-time error " + std::to_string(number);
  return meaning != nullptr ? words + ": " + meaning : words;
}

}  // namespace

std::string PlainWordsOf(const platform::ProgramHalt& halt) {
  if (halt.ExitCode() == 0) return "";
  return halt.Detail().empty() ? RunErrorWords(halt.ExitCode()) : halt.Detail();
}

std::string PlainLineOf(const platform::ProgramHalt& halt) {
  // Without this test a halt with code 0 would still print the program's name with nothing after
  // it, as PlainWordsOf gives empty text for it.
  if (halt.ExitCode() == 0) return "";
  return "zorvcfg: " + PlainWordsOf(halt) + "\n";
}

std::string NotAWholeNumber(const std::string& file, int line, std::string_view text) {
  return AtLine(file, line) + "\"" + VisibleText(text) + "\" is not a whole number";
}

std::string OutsideRange(const std::string& file, int line, std::string_view text) {
  return AtLine(file, line) + VisibleText(text) + " is outside -32768..32767";
}

std::string CannotRead(const std::string& file, const std::string& reason) {
  return "cannot read " + file + ": " + reason;
}

std::string CannotWrite(const std::string& file, const std::string& reason) {
  // Promises an untouched file, so it fits only while the old contents still stand or were put
  // back; past that point CannotFinish applies.
  return "cannot write " + file + ": " + reason + "; the file on disk is unchanged";
}

std::string DirectoryRemoved(const std::string& file) {
  return "cannot write " + file + ": its directory was removed; nothing was saved";
}

std::string DirectoryMoved(const std::string& file) {
  return "cannot write " + file +
         ": its directory was moved or replaced since it was read; nothing was saved";
}

std::string CannotFinish(const std::string& file, const std::string& reason) {
  return "cannot write " + file + ": " + reason + "; check what the file on disk holds now";
}

std::string SavedUnsynced(const std::string& file, const std::string& reason) {
  return file + " is saved, but its directory did not reach the disk: " + reason +
         "; the new contents may be lost if the system stops now";
}

std::string VisibleText(std::string_view bytes) {
  std::string text;
  for (const char c : bytes) {
    // Where char is signed, byte E1 would otherwise reach the format as FFFFFFE1 and be cut to
    // \xFF.
    const auto byte = static_cast<uint8_t>(c);
    // A backslash is in this range and passes as it is, so the result is for reading and cannot be
    // turned back into bytes.
    if (byte >= kFirstVisible && byte <= kLastVisible) {
      text += c;
    } else {
      // Backslash, x, two hex digits and the closing zero: exactly five.
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02X", byte);
      text += escape;
    }
  }
  return text;
}

}  // namespace zv
