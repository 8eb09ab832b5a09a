#include "app/file_replacement.h"

#include <optional>

#include "platform/halt.h"

namespace zv {

namespace {

constexpr int kMaxNameTries = 100;

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A new file beside the target; an earlier run's leftover keeps its name.
std::string CreateBeside(platform::FileServices& files, const std::string& target,
                         std::optional<uint32_t> permissions, platform::FileHandle& handle) {
  int error = 0;
  for (int attempt = 0; attempt < kMaxNameTries; ++attempt) {
    const std::string name = target + ".new" + (attempt == 0 ? "" : std::to_string(attempt));
    error = files.CreateNew(name, permissions, handle);
    if (error == 0) return name;
    platform::FileFacts facts;
    if (files.Inspect(name, facts) != 0 || !facts.exists) break;
  }
  platform::RunErrorIf(error);
  return {};
}

// Writes and syncs; answers the first error, the handle closed either way.
int WriteAll(platform::FileServices& files, platform::FileHandle handle, const std::string& bytes) {
  int error = files.Write(handle, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  if (error == 0) error = files.Sync(handle);
  const int close_error = files.Close(handle);
  return error != 0 ? error : close_error;
}

}  // namespace

void ReplaceFile(platform::FileServices& files, const std::string& name, const std::string& bytes) {
  std::string target;
  platform::RunErrorIf(files.ResolveLinks(name, target));
  platform::FileFacts facts;
  platform::RunErrorIf(files.Inspect(target, facts));
  if (facts.exists && (facts.is_directory || !facts.writable))
    platform::RunError(platform::kAccessDenied);

  const std::optional<uint32_t> permissions =
      facts.exists ? std::optional<uint32_t>(facts.permissions) : std::nullopt;
  platform::FileHandle handle;
  const std::string fresh = CreateBeside(files, target, permissions, handle);
  int error = WriteAll(files, handle, bytes);
  if (error == 0) error = files.Rename(fresh, target);
  if (error != 0) {
    // The first failure is the one reported; the new file goes if it can.
    static_cast<void>(files.Remove(fresh));
    platform::RunErrorIf(error);
  }
  platform::RunErrorIf(files.SyncDirectory(DirectoryOf(target)));
}

}  // namespace zv
