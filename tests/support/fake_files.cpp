#include "support/fake_files.h"

#include <algorithm>

namespace zv::fake {

namespace {
constexpr uint32_t kOwnerWrite = 0200;
constexpr int kNotFound = 2, kPathNotFound = 3, kTooManyOpen = 4, kAccessDenied = 5,
              kDiskFull = 101;
constexpr int kNotOpen = 103, kNotForOutput = 105;

// What a POSIX system says for the failure a number stands for.
const char* ReasonFor(int error) {
  switch (error) {
    case kNotFound:
    case kPathNotFound:
      return "No such file or directory";
    case kTooManyOpen:
      return "Too many open files";
    case kAccessDenied:
      return "Permission denied";
    case kDiskFull:
      return "No space left on device";
    case kNotOpen:
    case kNotForOutput:
      return "Bad file descriptor";
    default:
      return "Input/output error";
  }
}

std::string Parent(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}
}  // namespace

int FakeFiles::Open(const std::string& path, platform::OpenMode mode,
                    platform::FileHandle& handle) {
  if (open_error_ != 0) return Failed(open_error_);
  std::string target;
  if (const int error = ResolveLinks(path, target)) return error;
  const auto node = nodes_.find(target);
  if (node == nodes_.end()) return Failed(kNotFound);
  if (node->second.kind == Kind::kDirectory) return Failed(kAccessDenied, "Is a directory");
  const bool writable = mode == platform::OpenMode::kReadWrite;
  if (writable && (node->second.permissions & kOwnerWrite) == 0) return Failed(kAccessDenied);
  handle = next_handle_++;
  handles_[handle] = {target, 0, writable};
  return 0;
}

int FakeFiles::Failed(int error, const char* reason) {
  last_failure_ = reason != nullptr ? reason : ReasonFor(error);
  return error;
}

FakeFiles::OpenFile* FakeFiles::Find(platform::FileHandle handle) {
  const auto it = handles_.find(handle);
  return it == handles_.end() ? nullptr : &it->second;
}

int FakeFiles::Read(platform::FileHandle handle, uint8_t* buffer, std::size_t size,
                    std::size_t& got) {
  OpenFile* file = Find(handle);
  if (file == nullptr) return Failed(kNotOpen);
  if (read_error_ != 0) return Failed(read_error_);
  const std::string& bytes = nodes_[file->path].bytes;
  got = std::min(size, bytes.size() - std::min(bytes.size(), file->position));
  std::copy_n(bytes.data() + file->position, got, buffer);
  file->position += got;
  return 0;
}

int FakeFiles::Write(platform::FileHandle handle, const uint8_t* bytes, std::size_t size) {
  OpenFile* file = Find(handle);
  if (file == nullptr || !file->writable) return Failed(kNotForOutput);
  std::size_t room = size;
  if (space_) room = std::min(size, *space_ - std::min(*space_, written_));
  std::string& contents = nodes_[file->path].bytes;
  contents.replace(file->position, room, reinterpret_cast<const char*>(bytes), room);
  file->position += room;
  written_ += room;
  return room < size ? Failed(kDiskFull) : 0;
}

int FakeFiles::Sync(platform::FileHandle handle) {
  if (Find(handle) == nullptr) return Failed(kNotOpen);
  return sync_error_ != 0 ? Failed(sync_error_) : 0;
}

int FakeFiles::Close(platform::FileHandle handle) {
  if (handles_.erase(handle) == 0) return Failed(kNotOpen);
  return close_error_ != 0 ? Failed(close_error_) : 0;
}

int FakeFiles::ResolveLinks(const std::string& path, std::string& target) {
  target = path;
  for (int hops = 0; hops < 40; ++hops) {
    const auto node = nodes_.find(target);
    if (node == nodes_.end() || node->second.kind != Kind::kLink) return 0;
    const std::string& next = node->second.bytes;
    target = next.starts_with('/') || Parent(target) == "." ? next : Parent(target) + "/" + next;
  }
  return Failed(kPathNotFound, "Too many levels of symbolic links");
}

int FakeFiles::Inspect(const std::string& path, platform::FileFacts& facts) {
  facts = {};
  const auto node = nodes_.find(path);
  if (node == nodes_.end()) return 0;
  facts.exists = true;
  facts.is_directory = node->second.kind == Kind::kDirectory;
  facts.permissions = node->second.permissions;
  facts.writable = !facts.is_directory && (node->second.permissions & kOwnerWrite) != 0;
  return 0;
}

int FakeFiles::CreateNew(const std::string& path, std::optional<uint32_t> permissions,
                         platform::FileHandle& handle) {
  if (open_error_ != 0) return Failed(open_error_);
  const std::string parent = Parent(path);
  if (parent != "." && nodes_.count(parent) == 0) return Failed(kPathNotFound);
  if (nodes_.count(path) != 0) return Failed(kAccessDenied, "File exists");
  nodes_[path] = {Kind::kFile, "", permissions.value_or(0644)};
  handle = next_handle_++;
  handles_[handle] = {path, 0, true};
  return 0;
}

int FakeFiles::Rename(const std::string& from, const std::string& to) {
  if (rename_error_ != 0) return Failed(rename_error_);
  const auto node = nodes_.find(from);
  if (node == nodes_.end()) return Failed(kNotFound);
  const auto existing = nodes_.find(to);
  if (existing != nodes_.end() && existing->second.kind == Kind::kDirectory)
    return Failed(kAccessDenied, "Is a directory");
  Node moved = node->second;
  nodes_.erase(node);
  nodes_[to] = moved;
  return 0;
}

int FakeFiles::Remove(const std::string& path) {
  return nodes_.erase(path) == 0 ? Failed(kNotFound) : 0;
}

int FakeFiles::SyncDirectory(const std::string&) {
  return sync_directory_error_ != 0 ? Failed(sync_directory_error_) : 0;
}

void FakeFiles::AddFile(const std::string& path, const std::string& bytes, uint32_t permissions) {
  nodes_[path] = {Kind::kFile, bytes, permissions};
}

void FakeFiles::AddDirectory(const std::string& path) {
  nodes_[path] = {Kind::kDirectory, "", 0755};
}

void FakeFiles::AddLink(const std::string& path, const std::string& target) {
  nodes_[path] = {Kind::kLink, target, 0777};
}

std::optional<std::string> FakeFiles::Contents(const std::string& path) const {
  const auto node = nodes_.find(path);
  if (node == nodes_.end() || node->second.kind != Kind::kFile) return std::nullopt;
  return node->second.bytes;
}

uint32_t FakeFiles::Permissions(const std::string& path) const {
  const auto node = nodes_.find(path);
  return node == nodes_.end() ? 0 : node->second.permissions;
}

std::vector<std::string> FakeFiles::Paths() const {
  std::vector<std::string> paths;
  for (const auto& [path, node] : nodes_) paths.push_back(path);
  return paths;
}

}  // namespace zv::fake
