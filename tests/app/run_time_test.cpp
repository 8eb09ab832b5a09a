/*
 * Checks that the program's globals are set while a RunTime and a ConfigFileBinding live and are
 * cleared when both have gone. EveryGlobalCleared is asked before the first round and after each
 * one, so nothing may carry over from the 25-row screen to the 50-row one.
 */
#include "app/run_time.h"

#include <gtest/gtest.h>

#include "app/config_file.h"
#include "form/form_flags.h"
#include "support/fake_pc.h"

namespace zv {
namespace {

bool EveryGlobalCleared() {
  return platform::Console == nullptr && Chars == nullptr && Mouse == nullptr && Keys == nullptr &&
         PendingScan == 0 && Display == nullptr && Look == nullptr && Screen == nullptr &&
         ScrollLook == nullptr && ShadowLook == nullptr && StartupState == nullptr &&
         FormLook == nullptr && Dates == nullptr && NumberLook == nullptr && !EscFlag &&
         !HelpFlag && !ConfigFileBound();
}

TEST(RunTime, EveryGlobalLivesExactlyAsLongAsItsOwner) {
  ASSERT_TRUE(EveryGlobalCleared());
  for (const uint8_t rows : {25, 50}) {
    test::FakePc pc(rows);
    {
      const RunTime run_time(pc.Services());
      const ConfigFileBinding binding(pc.files, kConfigFileName);
      EXPECT_TRUE(ConfigFileBound());
      EXPECT_NE(Keys, nullptr);
      EXPECT_NE(FormLook, nullptr);
      EXPECT_NE(Dates, nullptr);
      EXPECT_NE(NumberLook, nullptr);
      EXPECT_EQ(Screen->Depth(), rows);
      EXPECT_EQ(Screen->Cells(), pc.video.TextMemory(0xB800));
      // Set by hand, so the check after the block also proves that values changed during a run are
      // reset.
      PendingScan = 0x3B;
      EscFlag = HelpFlag = true;
    }
    EXPECT_TRUE(EveryGlobalCleared());
  }
}

}  // namespace
}  // namespace zv
