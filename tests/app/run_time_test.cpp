#include "app/run_time.h"

#include <gtest/gtest.h>

#include "app/config_file.h"
#include "support/fake_pc.h"

namespace zv {
namespace {

bool EveryGlobalCleared() {
  return platform::Console == nullptr && Chars == nullptr && Mouse == nullptr && Keys == nullptr &&
         PendingScan == 0 && Display == nullptr && Look == nullptr && Screen == nullptr &&
         ScrollLook == nullptr && ShadowLook == nullptr && StartupState == nullptr &&
         !ConfigFileBound();
}

TEST(RunTime, EveryGlobalLivesExactlyAsLongAsItsOwner) {
  ASSERT_TRUE(EveryGlobalCleared());
  for (const uint8_t rows : {25, 50}) {
    fake::FakePc pc(rows);
    {
      const RunTime run_time(pc.Services());
      const ConfigFileBinding binding(pc.files, kConfigFileName);
      EXPECT_TRUE(ConfigFileBound());
      EXPECT_NE(Keys, nullptr);
      EXPECT_EQ(Screen->Depth(), rows);
      EXPECT_EQ(Screen->Cells(), pc.video.TextMemory(0xB800));
      PendingScan = 0x3B;
    }
    EXPECT_TRUE(EveryGlobalCleared());
  }
}

}  // namespace
}  // namespace zv
