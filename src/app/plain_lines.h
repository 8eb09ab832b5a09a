#pragma once
// The plain line that follows a run-time error report on standard error:
// what went wrong, with which file and where. Without the program's name,
// which the caller puts in front.
#include <string>
#include <string_view>

#include "platform/halt.h"

namespace zv {

// The whole line for standard error after the halt's report, with the
// program's name and the line end; empty for a stop that is no run-time
// error (the screen writer's own, whose report says it all).
std::string PlainLineOf(const platform::ProgramHalt& halt);
// The same words alone, without the program's name and the line end.
std::string PlainWordsOf(const platform::ProgramHalt& halt);

// `NAME line 3: "7x" is not a whole number` (106).
std::string NotAWholeNumber(const std::string& file, int line, std::string_view text);
// `NAME line 2: 70000 is outside -32768..32767` (201, or 106 beyond 32 bits).
std::string OutsideRange(const std::string& file, int line, std::string_view text);
// `cannot read NAME: Input/output error`.
std::string CannotRead(const std::string& file, const std::string& reason);
// `cannot write NAME: No space left on device; the file on disk is unchanged`.
std::string CannotWrite(const std::string& file, const std::string& reason);
// `cannot write NAME: its directory was removed; nothing was saved`.
std::string DirectoryRemoved(const std::string& file);
// `cannot write NAME: its directory was moved or replaced since it was
// read; nothing was saved`.
std::string DirectoryMoved(const std::string& file);
// `NAME is saved, but its directory did not reach the disk: REASON; ...`:
// the new contents are in place and may not survive a crash.
std::string SavedUnsynced(const std::string& file, const std::string& reason);
// `cannot write NAME: REASON; check what the file on disk holds now`: a
// rewrite in place that could not be finished or undone.
std::string CannotFinish(const std::string& file, const std::string& reason);

// Bytes of a file as text for a terminal line: those outside printable
// ASCII as \xNN, so no control or code page 437 byte reaches the terminal.
std::string VisibleText(std::string_view bytes);

}  // namespace zv
