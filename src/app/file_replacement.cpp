#include "app/file_replacement.h"

#include <optional>

#include "app/plain_lines.h"
#include "platform/halt.h"

namespace zv {

namespace {

constexpr int kMaxNameTries = 100;
constexpr uint32_t kAnyWrite = 0222;

// Stops with the error of a step that failed, saying why; the old file
// still stands.
void StopIf(int error, platform::FileServices& files, const std::string& name,
            platform::SourceSite where = platform::SourceSite::Current()) {
  if (error != 0) platform::RunError(error, CannotWrite(name, files.LastFailure()), where);
}

// Why this user may not replace what is there.
const char* RefusalOf(const platform::FileFacts& facts) {
  if (facts.is_directory) return "it is a directory, not a regular file";
  return (facts.permissions & kAnyWrite) == 0 ? "the file is read-only" : "Permission denied";
}

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A new file beside the target; an earlier run's leftover keeps its name.
std::string CreateBeside(platform::FileServices& files, const std::string& reported_name,
                         const std::string& target, std::optional<uint32_t> permissions,
                         platform::FileHandle& handle) {
  int error = 0;
  for (int attempt = 0; attempt < kMaxNameTries; ++attempt) {
    const std::string name = target + ".new" + (attempt == 0 ? "" : std::to_string(attempt));
    error = files.CreateNew(name, permissions, handle);
    if (error == 0) return name;
    platform::FileFacts facts;
    if (files.Inspect(name, facts) != 0 || !facts.exists) break;
  }
  StopIf(error, files, reported_name);
  return {};
}

// Writes and syncs; answers the first error and why, the handle closed
// either way.
int WriteAll(platform::FileServices& files, platform::FileHandle handle, const std::string& bytes,
             std::string& reason) {
  int error = files.Write(handle, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  if (error == 0) error = files.Sync(handle);
  if (error != 0) reason = files.LastFailure();
  const int close_error = files.Close(handle);
  if (error == 0 && close_error != 0) reason = files.LastFailure();
  return error != 0 ? error : close_error;
}

}  // namespace

void ReplaceFile(platform::FileServices& files, const std::string& name, const std::string& bytes) {
  std::string target;
  StopIf(files.ResolveLinks(name, target), files, name);
  platform::FileFacts facts;
  StopIf(files.Inspect(target, facts), files, name);
  if (facts.exists && (facts.is_directory || !facts.writable))
    platform::RunError(platform::kAccessDenied, CannotWrite(name, RefusalOf(facts)));

  const std::optional<uint32_t> permissions =
      facts.exists ? std::optional<uint32_t>(facts.permissions) : std::nullopt;
  platform::FileHandle handle;
  const std::string fresh = CreateBeside(files, name, target, permissions, handle);
  std::string reason;
  int error = WriteAll(files, handle, bytes, reason);
  if (error == 0) error = files.Rename(fresh, target);
  if (error != 0) {
    // The first failure is the one reported; the new file goes if it can.
    if (reason.empty()) reason = files.LastFailure();
    static_cast<void>(files.Remove(fresh));
    platform::RunError(error, CannotWrite(name, reason));
  }
  if (const int error_after = files.SyncDirectory(DirectoryOf(target)))
    platform::RunError(error_after, SavedUnsynced(name, files.LastFailure()));
}

}  // namespace zv
