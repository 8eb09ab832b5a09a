#pragma once
// The file services on a POSIX file system.
#include <fcntl.h>
#include <sys/stat.h>

#include "platform/file_services.h"
#include "terminal/services/errno_numbers.h"

namespace zv::terminal {

class PosixFiles : public platform::FileServices {
 public:
  // This program's start, for telling its own leftovers from other runs',
  // and the directory it started in, for telling it moved.
  PosixFiles();
  ~PosixFiles() override { LetGoOfDirectory(); }
  PosixFiles(const PosixFiles&) = delete;
  PosixFiles& operator=(const PosixFiles&) = delete;

  int Open(const std::string& path, platform::OpenMode mode, platform::FileHandle& handle) override;
  int Read(platform::FileHandle handle, uint8_t* buffer, std::size_t size,
           std::size_t& got) override;
  int Write(platform::FileHandle handle, const uint8_t* bytes, std::size_t size) override;
  int Sync(platform::FileHandle handle) override;
  int Close(platform::FileHandle handle) override;
  int Identify(platform::FileHandle handle, platform::FileIdentity& identity) override;
  int Rewind(platform::FileHandle handle) override;
  int Reserve(platform::FileHandle handle, std::size_t size) override;
  int Truncate(platform::FileHandle handle, std::size_t size) override;
  int ResolveLinks(const std::string& path, std::string& target) override;
  int Inspect(const std::string& path, platform::FileFacts& facts) override;
  int InspectOpen(platform::FileHandle handle, platform::FileFacts& facts) override;
  int CreateNew(const std::string& path, platform::NewFileAccess access,
                platform::FileHandle& handle) override;
  int SetOwner(platform::FileHandle handle, uint32_t owner, uint32_t group) override;
  // An access list sends a save to the rewrite in place (has_access_list),
  // so there is nothing more to give.
  int CopyAccess(platform::FileHandle, platform::FileHandle) override { return 0; }
  int SetPermissions(platform::FileHandle handle, uint32_t permissions) override;
  int Rename(const std::string& from, const std::string& to) override;
  int Remove(const std::string& path) override;
  int RemoveUnheld(const std::string& path) override;
  int SyncDirectory(const std::string& directory) override;
  int HoldDirectory(const std::string& directory) override;
  void LetGoOfDirectory() override;
  // As /proc/sys/fs/protected_hardlinks says.
  bool HardLinksProtected() const override;
  std::string LastFailure() const override { return last_failure_; }

 private:
  // The run-time error number for errno, or for the given one, keeping its
  // text as the last failure.
  int Failed(FileStep step);
  int FailedWith(int error_number, FileStep step);
  // Something by the name that is no regular file: access denied.
  int NotAFile(const std::string& path);
  // Access denied, for this reason.
  int Refused(const char* reason);
  // Whether the path the current directory was entered by names another now.
  bool Moved(const struct stat& current) const;
  platform::FileFacts FactsOf(const struct stat& status) const;
  // What relative paths are taken from: the held directory, or the current.
  int Base() const { return held_ < 0 ? AT_FDCWD : held_; }
  // The path for calls that take no directory: a relative one through the
  // held directory's descriptor.
  std::string Reachable(const std::string& path) const;

  std::string last_failure_;
  int64_t started_ns_;
  std::string start_directory_;
  int held_ = -1;
  bool held_current_ = false;  // the held directory was held by the path "."
};

}  // namespace zv::terminal
