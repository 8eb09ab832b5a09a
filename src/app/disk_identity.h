#pragma once
// What a file's name led to when it was looked at, and whether it still
// does: for telling, at a save, that another writer changed the file since
// it was read.
#include <cstdint>
#include <string>

#include "platform/file_services.h"

namespace zv {

struct DiskIdentity {
  bool exists = false;
  std::string target;  // where the name's links end; the name itself when it is none
  platform::FileIdentity file;
  uint64_t digest = 0;  // of all the file's bytes
};

// kUnchanged: the same file with the same bytes. kSame: the same file with
// the same bytes, written again since (only its time differs). kChanged:
// another file, other bytes, a file where there was none or none where there
// was one, or links that now end elsewhere.
enum class DiskState { kUnchanged, kSame, kChanged };

DiskState Compare(const DiskIdentity& before, const DiskIdentity& now);

// 64-bit FNV-1a: enough to tell one writer's bytes from another's; whoever
// could craft a collision could write the file anyway. A file's digest is
// kDigestStart with each of its pieces Digested in turn.
inline constexpr uint64_t kDigestStart = 14695981039346656037ull;
uint64_t Digested(uint64_t digest, const uint8_t* bytes, std::size_t size);

// The digest of these bytes, as IdentifyOpen takes it of a file's.
uint64_t DigestOf(const std::string& bytes);

// Looks at what the name leads to now, following links only as a save
// would. Answers 0 or the run-time error of the call that failed.
int LookAt(platform::FileServices& files, const std::string& name, DiskIdentity& seen);

// Fills in the open file's identity and digest, reading it from where the
// handle stands to its end; keeps its bytes in `kept` when there are no more
// than `keep_up_to` of them (otherwise `kept` is left empty).
int IdentifyOpen(platform::FileServices& files, platform::FileHandle handle, DiskIdentity& seen,
                 std::string& kept, std::size_t keep_up_to);

}  // namespace zv
