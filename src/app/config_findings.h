#pragma once
// What a read of ZORVANE.CFG found that the editor would not keep as it
// stands: each finding says it of the file, after its name ("ZORVANE.CFG
// holds more than the editor keeps: the path is cut to 40 characters").
#include <string>
#include <vector>

#include "app/config_settings.h"
#include "app/text_reader.h"

namespace zv {

using Findings = std::vector<std::string>;

// What one setting's line held beyond what was read into the record, or
// a value its field does not take; `skipped` is what the reading skipped.
void NoteSetting(const Setting& setting, const ConfigRecord& config, const std::string& skipped,
                 Findings& findings);

// The line ends, a Ctrl-Z and the lines after the last setting, from what
// the reader met.
void NoteFileShape(const TextReader::Seen& seen, const TextReader::Rest& rest, Findings& findings);

// For a file that opens for reading only.
std::string CannotBeWritten(const std::string& reason);

// For ZORVANE.CFG absent beside `other`, its name in another case.
std::string OnlyInOtherCase(const std::string& other);

// Whether a number's decimal text fits the input positions of its picture.
bool FitsPicture(const Setting& setting, int16_t value);

}  // namespace zv
