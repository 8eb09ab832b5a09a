#include "app/file_replacement.h"

#include "platform/halt.h"

namespace zv {

namespace {

constexpr int kMaxNameTries = 100;
constexpr std::size_t kReadChunk = 4096;

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

const uint8_t* BytesOf(const std::string& text) {
  return reinterpret_cast<const uint8_t*>(text.data());
}

// A new file beside the target: target.new, or .new1, .new2 ... past names
// that are taken (an earlier run's leftover, another saver's new file).
// Answers the last failure when none could be made.
int CreateBeside(platform::FileServices& files, const std::string& target,
                 platform::NewFileAccess access, platform::FileHandle& handle, std::string& fresh) {
  int error = 0;
  bool refused_once = false;
  for (int suffix = 0; suffix < kMaxNameTries;) {
    fresh = target + ".new" + (suffix == 0 ? "" : std::to_string(suffix));
    error = files.CreateNew(fresh, access, handle);
    if (error == 0) return 0;
    platform::FileFacts facts;
    if (files.Inspect(fresh, facts) != 0) break;
    if (facts.exists) {
      ++suffix;
      refused_once = false;
    } else if (error == platform::kAccessDenied && !refused_once) {
      refused_once = true;  // the name may have been another saver's, renamed since
    } else {
      break;  // the directory says no
    }
  }
  return error;
}

// Mode bits, contents, the disk; answers the first failure, the handle
// closed either way.
int FillNewFile(platform::FileServices& files, platform::FileHandle handle,
                const platform::FileFacts& old, const std::string& bytes) {
  int error = old.exists ? files.SetPermissions(handle, old.permissions) : 0;
  if (error == 0) error = files.Write(handle, BytesOf(bytes), bytes.size());
  if (error == 0) error = files.Sync(handle);
  const int close_error = files.Close(handle);
  return error != 0 ? error : close_error;
}

// False, with nothing changed, when the new file cannot be what the old one
// is: the directory refuses new files or the owner cannot be given.
bool ReplaceByRename(platform::FileServices& files, const std::string& target,
                     const platform::FileFacts& old, const std::string& bytes) {
  platform::FileHandle handle;
  std::string fresh;
  const auto access =
      old.exists ? platform::NewFileAccess::kOwnerOnly : platform::NewFileAccess::kDefault;
  const int create_error = CreateBeside(files, target, access, handle, fresh);
  if (create_error == platform::kAccessDenied && old.exists) return false;
  platform::RunErrorIf(create_error);
  if (old.exists && files.SetOwner(handle, old.owner, old.group) != 0) {
    static_cast<void>(files.Close(handle));
    static_cast<void>(files.Remove(fresh));
    return false;
  }
  int error = FillNewFile(files, handle, old, bytes);
  if (error == 0) error = files.Rename(fresh, target);
  if (error != 0) {
    // The first failure is the one reported; the new file goes if it can.
    static_cast<void>(files.Remove(fresh));
    platform::RunErrorIf(error);
  }
  platform::RunErrorIf(files.SyncDirectory(DirectoryOf(target)));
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

void RewriteInPlace(platform::FileServices& files, const std::string& target,
                    const std::string& bytes) {
  platform::FileHandle handle;
  platform::RunErrorIf(files.Open(target, platform::OpenMode::kReadWrite, handle));
  std::string old;
  int error = ReadAll(files, handle, old);
  if (error == 0) error = files.Reserve(handle, bytes.size());
  if (error == 0) {
    error = Overwrite(files, handle, bytes);
    if (error != 0) static_cast<void>(Overwrite(files, handle, old));
  }
  const int close_error = files.Close(handle);
  platform::RunErrorIf(error != 0 ? error : close_error);
}

}  // namespace

void ReplaceFile(platform::FileServices& files, const std::string& name, const std::string& bytes) {
  std::string target;
  platform::RunErrorIf(files.ResolveLinks(name, target));
  platform::FileFacts facts;
  platform::RunErrorIf(files.Inspect(target, facts));
  if (facts.exists && (!facts.is_regular || !facts.writable))
    platform::RunError(platform::kAccessDenied);
  const bool rename_keeps_it = !facts.exists || (facts.links == 1 && !facts.has_access_list);
  if (rename_keeps_it && ReplaceByRename(files, target, facts, bytes)) return;
  RewriteInPlace(files, target, bytes);
}

}  // namespace zv
