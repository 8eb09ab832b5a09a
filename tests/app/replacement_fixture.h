#pragma once
// What the save tests on the fake disk share: the names, the old and new
// bytes, and the look a save writes over.
#include <string>

#include "app/disk_identity.h"
#include "support/fake_files.h"

namespace zv::test {

inline constexpr char kName[] = "ZORVANE.CFG";
inline constexpr char kOtherName[] = "DOOR.CFG";
inline const std::string kOld = "OLD\r\n";
inline const std::string kNew = "NEW CONTENTS\r\n";

// What the name leads to before the save: the save writes over that. A
// look that fails leaves no file seen, as the editor's start does.
inline DiskIdentity SeenNow(test::FakeFiles& files) {
  DiskIdentity seen;
  static_cast<void>(LookAt(files, kName, seen));
  return seen;
}

}  // namespace zv::test
