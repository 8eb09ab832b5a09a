// Each call of a load fails in turn, once: where the name's links end
// cannot be found, nothing is read and the defaults stand; a failing probe
// for reading and writing leaves the file read for reading only; after it
// every failure stops with its own error. The file is never touched and no
// handle stays open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "app/config_file.h"
#include "support/fake_files.h"
#include "support/halt_of.h"

namespace zv {
namespace {

constexpr char kName[] = "ZORVANE.CFG";
// Longer than one read, so that more than one read is made.
const std::string kFile = std::string(300, 'P') + "\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\nABC\r\nY\r\n";
const std::map<std::string, int> kInjected = {{"ResolveLinks", 3}, {"Inspect", 5},
                                              {"Identify", 100},   {"Open", 2},
                                              {"Read", 100},       {"Close", 101}};
constexpr std::size_t kLinkCalls = 1;   // where the name's links end
constexpr std::size_t kProbeCalls = 2;  // open for reading and writing, close

TEST(ConfigLoadFaults, EachCallFailingGivesTheFileReadForReadingOnlyOrItsError) {
  test::FakeFiles clean;
  clean.AddFile(kName, kFile);
  const ConfigFileBinding binding(clean, kName);
  LoadConfig();
  const ConfigRecord loaded = Config;
  ASSERT_EQ(loaded.DropFilePath, std::string(40, 'P'));
  const std::vector<std::string> calls = clean.Calls();
  const std::size_t looked = kLinkCalls;
  ASSERT_GE(calls.size(), looked + kProbeCalls + 4);
  EXPECT_EQ(std::vector<std::string>(calls.begin() + static_cast<std::ptrdiff_t>(looked),
                                     calls.begin() + static_cast<std::ptrdiff_t>(looked) + 3),
            (std::vector<std::string>{"Open", "Close", "Open"}));
  EXPECT_EQ(calls.back(), "Close");
  EXPECT_GE(std::count(calls.begin(), calls.end(), "Read"), 2);

  for (std::size_t at = 0; at < calls.size(); ++at) {
    const std::string what = "call " + std::to_string(at + 1) + " " + calls[at] + " fails";
    test::FakeFiles files;
    files.AddFile(kName, kFile);
    const ConfigFileBinding faulty_binding(files, kName);
    const int injected = kInjected.at(calls[at]);
    files.FailCall(at + 1, injected);
    Config.Rounds = 99;
    if (at < looked) {
      EXPECT_EQ(test::ExitCodeOf([] { LoadConfig(); }), 0) << what;
      EXPECT_EQ(Config, ConfigRecord{}) << what << ": the defaults";
    } else if (at < looked + kProbeCalls) {
      EXPECT_EQ(test::ExitCodeOf([] { LoadConfig(); }), 0) << what;
      EXPECT_EQ(Config, loaded) << what << ": read for reading only";
      EXPECT_TRUE(ConfigFindings.at(0).starts_with("cannot be written")) << what;
    } else {
      const platform::ProgramHalt halt = test::HaltOf([] { LoadConfig(); });
      char expected[32];
      std::snprintf(expected, sizeof expected, "Runtime error %03d at ", injected);
      EXPECT_EQ(halt.ExitCode(), injected) << what;
      EXPECT_TRUE(halt.Report().starts_with(expected)) << what << ": " << halt.Report();
    }
    EXPECT_EQ(files.Contents(kName), kFile) << what;
    EXPECT_EQ(files.Paths(), std::vector<std::string>{kName}) << what;
    EXPECT_EQ(files.OpenHandles(), 0u) << what;
  }
}

}  // namespace
}  // namespace zv
