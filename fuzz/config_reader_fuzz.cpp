// Fuzz target for the configuration reader: any bytes as ZORVANE.CFG on the
// fake disk load into a record or stop with the reader's run-time error
// (106 or 201, with its report), never leaving the file open; and whatever
// record loads, saved from its texts as the editor would and loaded again,
// comes back the same.
#include <cstdio>
#include <cstdlib>

#include "app/config_file.h"
#include "app/program_flow.h"
#include "platform/halt.h"
#include "support/fake_files.h"

namespace {

constexpr char kName[] = "ZORVANE.CFG";

// True when a record loaded; false when the load stopped as it should.
bool Load(const zv::test::FakeFiles& files) {
  bool loaded = true;
  try {
    zv::LoadConfig();
  } catch (const zv::platform::ProgramHalt& halt) {
    const int code = halt.ExitCode();
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "Runtime error %03d at ", code);
    if ((code != zv::platform::kInvalidNumber && code != zv::platform::kRangeCheckError) ||
        !halt.Report().starts_with(prefix))
      std::abort();
    loaded = false;
  }
  if (files.OpenHandles() != 0) std::abort();
  return loaded;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  zv::test::FakeFiles files;
  files.AddFile(kName, std::string(reinterpret_cast<const char*>(data), size));
  const zv::ConfigFileBinding binding(files, kName);
  if (!Load(files)) return 0;

  // Saving stores the path as written; the flag goes out in upper case.
  zv::SaveConfig(zv::TextsOf(zv::Config));
  zv::ConfigRecord saved = zv::Config;
  saved.KeepLog = zv::UpperText(std::string(1, saved.KeepLog))[0];
  if (!Load(files) || !(zv::Config == saved)) std::abort();
  return 0;
}
