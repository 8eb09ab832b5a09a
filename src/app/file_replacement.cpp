#include "app/file_replacement.h"

#include "app/plain_lines.h"
#include "platform/halt.h"
#include "platform/paths.h"

namespace zv {

namespace {

constexpr int kMaxNameTries = 100;
constexpr std::size_t kReadChunk = 4096;
constexpr uint32_t kAnyWrite = 0222;

// Stops with the error of a step that failed, saying why; the old file
// still stands.
void StopIf(int error, const std::string& reason, const std::string& name,
            platform::SourceSite where = platform::SourceSite::Current()) {
  if (error != 0) platform::RunError(error, CannotWrite(name, reason), where);
}

// The first failure of a save and why, taken from the file services right
// after the call that failed, before any clean-up.
struct SaveFailure {
  int error = 0;
  std::string reason;

  // Keeps the first failure; answers whether all went well so far.
  bool Note(platform::FileServices& files, int result) {
    if (result != 0 && error == 0) {
      error = result;
      reason = files.LastFailure();
    }
    return error == 0;
  }
};

// Why this user may not replace what is there.
const char* RefusalOf(const platform::FileFacts& facts) {
  if (!facts.is_regular) return "it is not a regular file";
  return (facts.permissions & kAnyWrite) == 0 ? "the file is read-only" : "Permission denied";
}

const uint8_t* BytesOf(const std::string& text) {
  return reinterpret_cast<const uint8_t*>(text.data());
}

bool TakesNewFiles(platform::FileServices& files, const std::string& directory) {
  platform::FileFacts facts;
  return files.Inspect(directory, facts) == 0 && facts.exists && facts.writable;
}

// A new file beside the target: target.new, or .new1, .new2 ... past names
// that are taken (an earlier run's leftover, another saver's new file). A
// name refused while nothing is there was another saver's, renamed since,
// unless the directory takes no new files. Answers the last failure when
// none could be made.
int CreateBeside(platform::FileServices& files, const std::string& target,
                 platform::NewFileAccess access, platform::FileHandle& handle, std::string& fresh) {
  int error = 0;
  for (int attempt = 0, suffix = 0; attempt < kMaxNameTries; ++attempt) {
    fresh = target + ".new" + (suffix == 0 ? "" : std::to_string(suffix));
    error = files.CreateNew(fresh, access, handle);
    if (error == 0) return 0;
    platform::FileFacts facts;
    if (files.Inspect(fresh, facts) != 0) break;
    if (facts.exists) {
      ++suffix;
    } else if (error != platform::kAccessDenied ||
               !TakesNewFiles(files, platform::DirectoryOf(target))) {
      break;
    }
  }
  return error;
}

// Mode bits, contents, the disk; the handle closed either way.
void FillNewFile(platform::FileServices& files, platform::FileHandle handle,
                 const platform::FileFacts& old, const std::string& bytes, SaveFailure& failure) {
  if (old.exists) failure.Note(files, files.SetPermissions(handle, old.permissions));
  if (failure.error == 0) failure.Note(files, files.Write(handle, BytesOf(bytes), bytes.size()));
  if (failure.error == 0) failure.Note(files, files.Sync(handle));
  failure.Note(files, files.Close(handle));
}

// False, with nothing changed, when the new file cannot be what the old one
// is: the directory refuses new files or the owner cannot be given.
bool ReplaceByRename(platform::FileServices& files, const std::string& name,
                     const std::string& target, const platform::FileFacts& old,
                     const std::string& bytes) {
  platform::FileHandle handle;
  std::string fresh;
  const auto access =
      old.exists ? platform::NewFileAccess::kOwnerOnly : platform::NewFileAccess::kDefault;
  const int create_error = CreateBeside(files, target, access, handle, fresh);
  if (create_error == platform::kAccessDenied && old.exists) return false;
  StopIf(create_error, files.LastFailure(), name);
  if (old.exists && files.SetOwner(handle, old.owner, old.group) != 0) {
    static_cast<void>(files.Close(handle));
    static_cast<void>(files.Remove(fresh));
    return false;
  }
  SaveFailure failure;
  FillNewFile(files, handle, old, bytes, failure);
  if (failure.error == 0) failure.Note(files, files.Rename(fresh, target));
  if (failure.error != 0) {
    // The first failure is the one reported; the new file goes if it can.
    static_cast<void>(files.Remove(fresh));
    StopIf(failure.error, failure.reason, name);
  }
  if (const int error = files.SyncDirectory(platform::DirectoryOf(target)))
    platform::RunError(error, SavedUnsynced(name, files.LastFailure()));
  return true;
}

int ReadAll(platform::FileServices& files, platform::FileHandle handle, std::string& bytes) {
  uint8_t chunk[kReadChunk];
  std::size_t got = 0;
  do {
    if (const int error = files.Read(handle, chunk, sizeof chunk, got)) return error;
    bytes.append(reinterpret_cast<const char*>(chunk), got);
  } while (got > 0);
  return 0;
}

// The open file becomes exactly these bytes, on the disk.
int Overwrite(platform::FileServices& files, platform::FileHandle handle,
              const std::string& bytes) {
  int error = files.Rewind(handle);
  if (error == 0) error = files.Write(handle, BytesOf(bytes), bytes.size());
  if (error == 0) error = files.Truncate(handle, bytes.size());
  if (error == 0) error = files.Sync(handle);
  return error;
}

// Keeps the old bytes in memory, reserves room for the new ones, writes
// them over the old; a failure puts the old bytes back. Only when that
// fails too, or the close fails after the new bytes reached the disk, is
// the file not the old one.
void RewriteInPlace(platform::FileServices& files, const std::string& name,
                    const std::string& target, const std::string& bytes) {
  platform::FileHandle handle;
  StopIf(files.Open(target, platform::OpenMode::kReadWrite, handle), files.LastFailure(), name);
  SaveFailure failure;
  std::string old;
  failure.Note(files, ReadAll(files, handle, old));
  if (failure.error == 0) failure.Note(files, files.Reserve(handle, bytes.size()));
  bool unchanged = true;
  if (failure.error == 0 && !failure.Note(files, Overwrite(files, handle, bytes)))
    unchanged = Overwrite(files, handle, old) == 0;
  const bool written = failure.error == 0;
  failure.Note(files, files.Close(handle));
  if (failure.error == 0) return;
  if (unchanged && !written) StopIf(failure.error, failure.reason, name);
  platform::RunError(failure.error, CannotFinish(name, failure.reason));
}

}  // namespace

void ReplaceFile(platform::FileServices& files, const std::string& name, const std::string& bytes) {
  std::string target;
  StopIf(files.ResolveLinks(name, target), files.LastFailure(), name);
  platform::FileFacts facts;
  StopIf(files.Inspect(target, facts), files.LastFailure(), name);
  if (facts.exists && (!facts.is_regular || !facts.writable))
    platform::RunError(platform::kAccessDenied, CannotWrite(name, RefusalOf(facts)));
  // No other name, no access list. A link count of 0 is a file another
  // saver's rename unlinked while it was looked at: the name now holds a
  // file of its own.
  const bool rename_keeps_it = !facts.exists || (facts.links <= 1 && !facts.has_access_list);
  if (rename_keeps_it && ReplaceByRename(files, name, target, facts, bytes)) return;
  RewriteInPlace(files, name, target, bytes);
}

}  // namespace zv
