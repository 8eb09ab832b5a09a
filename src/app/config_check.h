#pragma once
// zorvcfg --check: ZORVANE.CFG in the current directory read with the
// editor's rules, with no terminal and no writing, for scripts and cron.
#include "app/outcome.h"
#include "platform/file_services.h"

namespace zv {

// The settings as "label: value" lines and exit code 0; or the plain
// line on what is wrong and the run-time error number; or, without a file
// the editor could load, which and exit code 0.
Outcome CheckConfig(platform::FileServices& files);

}  // namespace zv
