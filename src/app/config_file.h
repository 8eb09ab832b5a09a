#pragma once
// ZORVANE.CFG: one line per setting, read into Config with the run time's
// text rules, and written back from the editor's field texts.
#include <string>

#include "app/config_findings.h"
#include "app/config_settings.h"
#include "app/disk_identity.h"
#include "platform/file_services.h"

namespace zv {

// The plain name, with no directory part.
inline constexpr char kConfigFileName[] = "ZORVANE.CFG";

// The one handle of the run: the file services and the plain name,
// always in the current directory. LoadConfig and SaveConfig use it while
// this object lives, and what the name led to when it was read; when it
// ends, before the file services it points to, the binding it replaced
// (none at first) is back.
class ConfigFileBinding {
 public:
  // `shown` names the file in the messages on its reading (the path the
  // user gave); the plain name when empty.
  ConfigFileBinding(platform::FileServices& files, const std::string& name,
                    const std::string& shown = "");
  ~ConfigFileBinding();
  ConfigFileBinding(const ConfigFileBinding&) = delete;
  ConfigFileBinding& operator=(const ConfigFileBinding&) = delete;

 private:
  platform::FileServices* replaced_files_;
  std::string replaced_name_;
  std::string replaced_shown_;
  DiskIdentity replaced_seen_;
};

// Whether a ConfigFileBinding lives.
bool ConfigFileBound();

// What the last LoadConfig found that the editor would not keep as it
// stands, in the file's order, a file that cannot be written first.
extern Findings ConfigFindings;

// Fills Config from the file, or with the defaults when the file does not
// open for reading (or is reached by a link a save would not follow); a
// file that opens for reading only is read too. Remembers what the name led
// to. Answers whether a file was read.
bool LoadConfig();

// Whether the file is still the one read and holds exactly these bytes.
bool ConfigFileHolds(const std::string& bytes);

// The record's settings as the editor's fields start with them: the numbers
// as decimal text, the flag as a one-character text.
ConfigTexts TextsOf(const ConfigRecord& config);

// The file's bytes for these field texts: one line with CR LF for each
// setting, the path ending in "\" within 40 characters, the flag in upper
// case. Stores the path as written into Config.DropFilePath.
std::string ConfigFileBytes(const ConfigTexts& texts);

// Writes the file from the field texts, replacing it as a whole. Answers
// false, writing nothing, when the file changed on disk since it was read;
// the next call then overwrites what it found.
bool SaveConfig(const ConfigTexts& texts);

}  // namespace zv
