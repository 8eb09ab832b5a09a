#pragma once
// zorvcfg --check and --get: the file read with the editor's rules, with
// no terminal and no writing, for scripts and cron.
#include <string>

#include "app/command_line.h"
#include "app/config_findings.h"
#include "app/outcome.h"
#include "platform/file_services.h"
#include "util/json_text.h"

namespace zv {

struct CheckRequest {
  OutputFormat format = OutputFormat::kText;
  bool strict = false;
  // The file as messages name it: by the path given.
  std::string shown = "ZORVANE.CFG";
  // What was found before the reading, of the file's name.
  Findings place_findings;
  // The file's character set, for JSON.
  CodePointOf code_point = nullptr;
};

// --check of the file `name` in the current directory: the settings as
// "label: value" lines (or in the format asked for) and exit code 0, each
// finding a warning on standard error, which --strict makes exit code
// kWarningsFound; or the plain line on what is wrong and the run-time
// error number; or, without a file the editor could load, which and exit
// code 0. JSON holds all of it in one object on standard output.
Outcome CheckConfig(platform::FileServices& files, const std::string& name,
                    const CheckRequest& request);

// --get: the one setting's value alone, the default's without a file.
Outcome GetSetting(platform::FileServices& files, const std::string& name,
                   const CheckRequest& request, const Setting& setting);

// --check --strict found a warning.
inline constexpr int kWarningsFound = 12;

}  // namespace zv
