#pragma once
// The file services on a Windows file system. Names are UTF-8 and go to
// the wide-character calls; a handle is the Win32 handle, whose value fits
// an int. The read-only attribute stands for mode bits without write
// permission; files have no owner or group the save could give.
#include <string>

#include "platform/file_services.h"
#include "windows/windows_error_numbers.h"

namespace zv::windows {

class WindowsFiles : public platform::FileServices {
 public:
  int Open(const std::string& path, platform::OpenMode mode, platform::FileHandle& handle) override;
  int Read(platform::FileHandle handle, uint8_t* buffer, std::size_t size,
           std::size_t& got) override;
  int Write(platform::FileHandle handle, const uint8_t* bytes, std::size_t size) override;
  int Sync(platform::FileHandle handle) override;
  int Close(platform::FileHandle handle) override;
  int Rewind(platform::FileHandle handle) override;
  int Reserve(platform::FileHandle handle, std::size_t size) override;
  int Truncate(platform::FileHandle handle, std::size_t size) override;
  int ResolveLinks(const std::string& path, std::string& target) override;
  int Inspect(const std::string& path, platform::FileFacts& facts) override;
  int CreateNew(const std::string& path, platform::NewFileAccess access,
                platform::FileHandle& handle) override;
  int SetOwner(platform::FileHandle handle, uint32_t owner, uint32_t group) override;
  int SetPermissions(platform::FileHandle handle, uint32_t permissions) override;
  int Rename(const std::string& from, const std::string& to) override;
  int Remove(const std::string& path) override;
  int SyncDirectory(const std::string& directory) override;
  std::string LastFailure() const override { return last_failure_; }

 private:
  // The run-time error number for GetLastError(), or for the given code,
  // keeping the system's words as the last failure.
  int Failed(FileStep step);
  int FailedWith(uint32_t windows_error, FileStep step);

  std::string last_failure_;
};

}  // namespace zv::windows
