/*
 * Records what a file name leads to and judges whether two such records still agree. LookAt
 * resolves the links, opens the target and passes the handle to IdentifyOpen, which digests the
 * bytes chunk by chunk; Compare takes two finished records. A record is complete only when the
 * answer was 0, since an error returns with it partly filled.
 */
#include "app/disk_identity.h"

#include "platform/run_errors.h"

namespace zv {

namespace {

constexpr std::size_t kReadChunk = 4096;
constexpr uint64_t kDigestPrime = 1099511628211ull;

}  // namespace

DiskState Compare(const DiskIdentity& before, const DiskIdentity& now) {
  if (before.exists != now.exists) return DiskState::kChanged;
  // With no file on either side, only the place where the links end can differ.
  if (!now.exists) return before.target == now.target ? DiskState::kUnchanged : DiskState::kChanged;
  const bool same_bytes = before.target == now.target && before.file.device == now.file.device &&
                          before.file.file == now.file.file && before.file.size == now.file.size &&
                          before.digest == now.digest;
  if (!same_bytes) return DiskState::kChanged;
  // The bytes agree here, so a difference left in the whole identity means the file was written
  // again.
  return before.file == now.file ? DiskState::kUnchanged : DiskState::kSame;
}

uint64_t Digested(uint64_t digest, const uint8_t* bytes, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) digest = (digest ^ bytes[i]) * kDigestPrime;
  return digest;
}

uint64_t DigestOf(const std::string& bytes) {
  return Digested(kDigestStart, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

int IdentifyOpen(platform::FileServices& files, platform::FileHandle handle, DiskIdentity& seen,
                 std::string& kept, std::size_t keep_up_to) {
  seen.exists = true;
  if (const int error = files.Identify(handle, seen.file)) return error;
  kept.clear();
  seen.digest = kDigestStart;
  uint8_t chunk[kReadChunk];
  std::size_t got = 0, total = 0;
  do {
    if (const int error = files.Read(handle, chunk, sizeof chunk, got)) return error;
    seen.digest = Digested(seen.digest, chunk, got);
    total += got;
    // The chunk that crosses the limit is not appended, so `kept` never outgrows it. With a limit
    // of 5000 and 6000 bytes read as 4096 and 1904, the first is kept, the second is not, and the
    // end clears both.
    if (total <= keep_up_to) kept.append(reinterpret_cast<const char*>(chunk), got);
  } while (got > 0);
  if (total > keep_up_to) kept.clear();
  return 0;
}

// The file is opened where the links ended without following one there,
// and known by that handle alone: a name swapped meanwhile cannot show one
// file and have another remembered.
int LookAt(platform::FileServices& files, const std::string& name, DiskIdentity& seen) {
  seen = {};
  if (const int error = files.ResolveLinks(name, seen.target)) return error;
  platform::FileHandle handle;
  const int opened = files.Open(seen.target, platform::OpenMode::kReadNamed, handle);
  // A missing file is an answer, not an error: `exists` stays false and `target` is still filled
  // for Compare.
  if (opened == platform::kFileNotFound) return 0;
  if (opened != 0) return opened;
  std::string unkept;
  const int error = IdentifyOpen(files, handle, seen, unkept, 0);
  const int closed = files.Close(handle);
  // The handle is closed even after a failed read, whose error then takes precedence.
  return error != 0 ? error : closed;
}

}  // namespace zv
