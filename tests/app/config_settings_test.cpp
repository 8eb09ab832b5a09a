/*
 * Checks that FindSetting finds a row of kSettings by its script name or its field name in any
 * case, and returns null for a label, a partial name or an empty one. The table of lookups tries
 * chosen spellings, and the last test goes over all the rows.
 */
#include "app/config_settings.h"

#include <gtest/gtest.h>

#include <string>

namespace zv {
namespace {

struct LookupCase {
  const char* name;
  std::string_view asked;
  // The record field of the setting found; empty when none is.
  std::string_view found;
};

class SettingLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(SettingLookup, ByScriptOrFieldNameInAnyCase) {
  const LookupCase& c = GetParam();
  const Setting* setting = FindSetting(c.asked);
  if (c.found.empty()) {
    EXPECT_EQ(setting, nullptr);
  } else {
    // Stops the test on null, before the next line dereferences it.
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(setting->field_name, c.found);
  }
}

const LookupCase kLookups[] = {
    {"ScriptName", "max-games", "MaxGamesPerDay"},
    {"ScriptNameInUpperCase", "MAKEUP-DAYS", "MakeUpDays"},
    {"FieldName", "DropFilePath", "DropFilePath"},
    {"FieldNameInLowerCase", "keeplog", "KeepLog"},
    {"FirstRow", "path", "DropFilePath"},
    {"LastRow", "Keep-Log", "KeepLog"},
    {"LabelIsNoName", "Primary Color", ""},
    {"PartOfAName", "games-", ""},
    {"Empty", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Names, SettingLookup, ::testing::ValuesIn(kLookups),
                         [](const testing::TestParamInfo<LookupCase>& p) {
                           return std::string(p.param.name);
                         });

TEST(SettingNames, EveryNameFindsOnlyItsOwnRow) {
  // A name two rows shared would find the earlier row from the later one.
  for (const Setting& setting : kSettings) {
    // Compares addresses, not contents, so a row that merely looks the same does not pass.
    for (const std::string_view name : {setting.script_name, setting.field_name})
      EXPECT_EQ(FindSetting(name), &setting) << name;
  }
}

}  // namespace
}  // namespace zv
