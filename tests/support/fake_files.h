#pragma once
// The fake PC's disk: files, directories and symbolic links in memory,
// with faults a test can arm (a full disk, a failing close, a read-only
// file that even the owner may not write).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_services.h"

namespace zv::fake {

class FakeFiles : public platform::FileServices {
 public:
  int Open(const std::string& path, platform::OpenMode mode, platform::FileHandle& handle) override;
  int Read(platform::FileHandle handle, uint8_t* buffer, std::size_t size,
           std::size_t& got) override;
  int Write(platform::FileHandle handle, const uint8_t* bytes, std::size_t size) override;
  int Sync(platform::FileHandle handle) override;
  int Close(platform::FileHandle handle) override;
  int ResolveLinks(const std::string& path, std::string& target) override;
  int Inspect(const std::string& path, platform::FileFacts& facts) override;
  int CreateNew(const std::string& path, std::optional<uint32_t> permissions,
                platform::FileHandle& handle) override;
  int Rename(const std::string& from, const std::string& to) override;
  int Remove(const std::string& path) override;
  int SyncDirectory(const std::string&) override;
  // The words a POSIX system has for each failure; an armed fault says
  // what its number usually stands for.
  std::string LastFailure() const override { return last_failure_; }

  // Test controls.
  void AddFile(const std::string& path, const std::string& bytes, uint32_t permissions = 0644);
  void AddDirectory(const std::string& path);
  void AddLink(const std::string& path, const std::string& target);
  std::optional<std::string> Contents(const std::string& path) const;
  uint32_t Permissions(const std::string& path) const;
  // Every path there is, for finding stray files.
  std::vector<std::string> Paths() const;
  std::size_t OpenHandles() const { return handles_.size(); }

  void FailOpen(int error) { open_error_ = error; }
  void FailRead(int error) { read_error_ = error; }
  // Writes beyond this many bytes in all fail with 101 (the disk is full).
  void LimitSpace(std::size_t bytes) { space_ = bytes; }
  void FailSync(int error) { sync_error_ = error; }
  void FailClose(int error) { close_error_ = error; }
  void FailRename(int error) { rename_error_ = error; }
  void FailSyncDirectory(int error) { sync_directory_error_ = error; }

 private:
  enum class Kind { kFile, kDirectory, kLink };
  struct Node {
    Kind kind = Kind::kFile;
    std::string bytes;  // contents, or a link's target
    uint32_t permissions = 0644;
  };
  struct OpenFile {
    std::string path;
    std::size_t position = 0;
    bool writable = false;
  };
  OpenFile* Find(platform::FileHandle handle);
  int Failed(int error, const char* reason = nullptr);

  std::map<std::string, Node> nodes_;
  std::map<platform::FileHandle, OpenFile> handles_;
  platform::FileHandle next_handle_ = 5;
  std::optional<std::size_t> space_;
  std::size_t written_ = 0;
  int open_error_ = 0, read_error_ = 0, sync_error_ = 0, close_error_ = 0, rename_error_ = 0,
      sync_directory_error_ = 0;
  std::string last_failure_;
};

}  // namespace zv::fake
