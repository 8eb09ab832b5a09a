#pragma once
// The file services on a Windows file system. Names are UTF-8 and go to
// the wide-character calls; a handle is a slot in this object's table of
// Win32 handles. The read-only attribute stands for mode bits without write
// permission; files have no owner or group the save could give, but a
// rename's new file gets the old one's security descriptor and attributes.
// A file's identity is its volume serial number and file ID.
#include <string>
#include <vector>

#include "platform/file_services.h"
#include "windows/windows_error_numbers.h"

namespace zv::windows {

class WindowsFiles : public platform::FileServices {
 public:
  // This program's start, for telling its own leftovers from other runs'.
  WindowsFiles();
  ~WindowsFiles() override { LetGoOfDirectory(); }
  WindowsFiles(const WindowsFiles&) = delete;
  WindowsFiles& operator=(const WindowsFiles&) = delete;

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
  int CopyAccess(platform::FileHandle old, platform::FileHandle fresh) override;
  int SetPermissions(platform::FileHandle handle, uint32_t permissions) override;
  int Rename(const std::string& from, const std::string& to) override;
  int Remove(const std::string& path) override;
  int RemoveUnheld(const std::string& path) override;
  int SyncDirectory(const std::string& directory) override;
  int HoldDirectory(const std::string& directory) override;
  void LetGoOfDirectory() override;
  // Windows names a file anew only for one who may change its attributes,
  // and has no sticky directories anyone may write.
  bool HardLinksProtected() const override { return true; }
  std::string LastFailure() const override { return last_failure_; }

 private:
  // The run-time error number for GetLastError(), or for the given code,
  // keeping the system's words as the last failure.
  int Failed(FileStep step);
  int FailedWith(uint32_t windows_error, FileStep step);
  // Access denied, for this reason.
  int Refused(const char* reason);

  // An open file held by its path: a rewrite's old file, which a rename over
  // it closes, or a new file, which its own rename or removal closes; the
  // caller's Close then only frees the slot.
  // The Win32 handle is kept as void*, so that this header (which the
  // program's entry includes) needs no windows.h; null once let go of.
  struct Slot {
    void* file = nullptr;
    bool in_use = false;
    std::string held_path;
  };
  platform::FileHandle Give(void* file, const std::string& held_path);
  // The Win32 handle of a slot; INVALID_HANDLE_VALUE for none.
  void* HandleOf(platform::FileHandle handle) const;
  // What Inspect says of the open Win32 file.
  int FactsOf(void* file, platform::FileFacts& facts);
  // Closes what is held open by `path`; false when nothing is.
  bool LetGoOf(const std::string& path);

  // The path as the system takes it, in wide characters for the calls: a
  // relative one within the held directory.
  std::wstring Wide(const std::string& path) const;
  // A relative path in a held directory other than the current one.
  bool InHeld(const std::string& path) const;

  // The held directory, open without sharing its deletion, so that it can
  // be neither renamed nor removed while held; null when none is held.
  void* held_ = nullptr;
  // Held by ".": the current directory, which relative names reach anyway.
  bool held_current_ = false;
  std::vector<Slot> slots_;
  std::string last_failure_;
  int64_t started_ns_;
};

}  // namespace zv::windows
