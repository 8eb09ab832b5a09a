/*
 * Checks the bytes that saving produces from the nine texts of the editor's fields.
 * ConfigFileBytes is tested by itself for the rules of each line, and SaveConfig through a binding
 * to fake files for what ends up on disk, including when the disk is full.
 */
#include <gtest/gtest.h>

#include <regex>

#include "app/config_file.h"
#include "app/plain_lines.h"
#include "platform/halt.h"
#include "support/fake_files.h"
#include "support/halt_of.h"

namespace zv {
namespace {

constexpr char kName[] = "ZORVANE.CFG";
// In the order of the file's lines: index 0 is the path and index 8 the flag, which the tests
// below replace by number.
const ConfigTexts kDefaults = {"C:\\BBS\\", "2", "10", "5", "2", "4", "1", "ZOR", "N"};

TEST(ConfigWriting, DefaultsAreThe36Bytes) {
  test::FakeFiles files;
  const ConfigFileBinding binding(files, kName);
  SaveConfig(kDefaults);
  const std::string expected = "C:\\BBS\\\r\n2\r\n10\r\n5\r\n2\r\n4\r\n1\r\nZOR\r\nN\r\n";
  // The texts make 18 characters, and nine line ends of two bytes make the other 18.
  ASSERT_EQ(expected.size(), 36u);
  EXPECT_EQ(files.Contents(kName), expected);

  SaveConfig(kDefaults);
  EXPECT_EQ(files.Contents(kName), expected) << "saving twice gives the same file";
  EXPECT_EQ(files.Paths(), std::vector<std::string>{kName}) << "no stray file";

  LoadConfig();
  EXPECT_EQ(Config, ConfigRecord{});
}

TEST(ConfigWriting, PathLineRules) {
  // A missing closing backslash is added while there is room within 40 characters: 39 letters get
  // one, 40 do not. Longer paths are cut to 40, so 39 letters and "\XY" end in the backslash.
  const struct {
    std::string field, written;
  } cases[] = {
      {"C:\\DOORS", "C:\\DOORS\\"},
      {"C:\\DOORS\\", "C:\\DOORS\\"},
      {"", ""},
      {std::string(39, 'P'), std::string(39, 'P') + "\\"},
      {std::string(40, 'P'), std::string(40, 'P')},
      {std::string(45, 'P'), std::string(40, 'P')},
      {std::string(39, 'P') + "\\" + "XY", std::string(39, 'P') + "\\"},
  };
  for (const auto& c : cases) {
    ConfigTexts texts = kDefaults;
    texts[0] = c.field;
    const std::string bytes = ConfigFileBytes(texts);
    EXPECT_EQ(bytes.substr(0, bytes.find("\r\n")), c.written) << c.field;
    EXPECT_EQ(Config.DropFilePath, c.written) << "the written path is stored back";
  }
}

TEST(ConfigWriting, TextsGoOutAsTypedAndTheFlagInUpperCase) {
  // The number texts are written unchecked, so "-" and "1.5" go out although the reader would halt
  // on them.
  const ConfigTexts texts = {"P", "-", "1.5", "", "99", "00", "-3", "a\x82z", "y"};
  EXPECT_EQ(ConfigFileBytes(texts), "P\\\r\n-\r\n1.5\r\n\r\n99\r\n00\r\n-3\r\na\x82z\r\nY\r\n");
  ConfigTexts empty_flag = kDefaults;
  empty_flag[8] = "";
  EXPECT_TRUE(ConfigFileBytes(empty_flag).ends_with("ZOR\r\n\r\n"));
  ConfigTexts high_flag = kDefaults;
  high_flag[8] = std::string(1, '\x84');
  EXPECT_TRUE(ConfigFileBytes(high_flag).ends_with("\x84\r\n"));
}

TEST(ConfigWriting, AFullDiskStopsWith101AndSaysTheFileIsUnchanged) {
  test::FakeFiles files;
  const std::string old = "C:\\OLD\\\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\nABC\r\nY\r\n";
  files.AddFile(kName, old);
  // Ten bytes of room cannot hold the 36 of the defaults, so the save has to fail.
  files.LimitSpace(10);
  const ConfigFileBinding binding(files, kName);
  LoadConfig();
  const platform::ProgramHalt halt = test::HaltOf([] { SaveConfig(kDefaults); });
  EXPECT_EQ(halt.ExitCode(), 101);
  EXPECT_TRUE(std::regex_match(halt.Report(),
                               std::regex("Runtime error 101 at [0-9A-F]{4}:[0-9A-F]{4}\\.\n")))
      << halt.Report();
  EXPECT_EQ(PlainLineOf(halt),
            "zorvcfg: cannot write ZORVANE.CFG: No space left on device; the file on disk is "
            "unchanged\n");
  EXPECT_EQ(files.Contents(kName), old);
}

}  // namespace
}  // namespace zv
