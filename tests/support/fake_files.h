#pragma once
// The fake PC's disk: files, directories, symbolic links and hard links in
// memory, owned by users, with faults a test can arm (a full disk, a failing
// call, a read-only file that even the owner may not write, the program
// killed before a call).
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/file_services.h"

namespace zv::test {

class FakeFiles : public platform::FileServices {
 public:
  static constexpr uint32_t kUser = 1000, kUserGroup = 1000;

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
  // Checks both handles; a file's access list here is only its flag, which
  // sends a save to the rewrite in place.
  int CopyAccess(platform::FileHandle old, platform::FileHandle fresh) override;
  int SetPermissions(platform::FileHandle handle, uint32_t permissions) override;
  int Rename(const std::string& from, const std::string& to) override;
  int Remove(const std::string& path) override;
  // 5 for a file a new file's handle holds, or another save does.
  int RemoveUnheld(const std::string& path) override;
  int SyncDirectory(const std::string& directory) override;
  int HoldDirectory(const std::string& directory) override;
  void LetGoOfDirectory() override { held_.clear(); }
  // The words a POSIX system has for each failure; an armed fault says
  // what its number usually stands for.
  bool HardLinksProtected() const override { return hard_links_protected_; }
  std::string LastFailure() const override { return last_failure_; }

  // What a kill before a call throws: nothing of the program runs after it.
  struct Killed {};

  // Test controls. New files belong to the user the disk runs as: kUser,
  // unless RunAs says otherwise. Files a test adds count as older than the
  // program's run; those the program creates do not.
  void AddFile(const std::string& path, const std::string& bytes, uint32_t permissions = 0644);
  // Another writer's change in place: the same file, new bytes, a later time.
  void Rewrite(const std::string& path, const std::string& bytes);
  void AddDirectory(const std::string& path);
  void AddLink(const std::string& path, const std::string& target);
  void AddHardLink(const std::string& path, const std::string& existing);
  // A FIFO, device or socket: there, but no file.
  void AddDevice(const std::string& path);
  void SetOwnerOf(const std::string& path, uint32_t owner, uint32_t group);
  void GiveAccessList(const std::string& path);
  // Another save's new file in the making: held until the test ends.
  void HoldAsAnotherSave(const std::string& path);
  // Hard links to any file, as with fs.protected_hardlinks = 0.
  void UnprotectHardLinks() { hard_links_protected_ = false; }
  // No new names in the directory ("." for the current one).
  void ProtectDirectory(const std::string& directory) { protected_.insert(directory); }
  // Sticky and writable by everyone, owned by this user ("." for the current
  // one).
  void ShareDirectory(const std::string& directory, uint32_t owner) { shared_[directory] = owner; }
  // The current directory renamed away, another made at its old path.
  void MoveCurrentDirectory() { current_moved_ = true; }
  void RunAs(uint32_t user, uint32_t group) {
    user_ = user;
    group_ = group;
  }

  std::optional<std::string> Contents(const std::string& path) const;
  uint32_t Permissions(const std::string& path) const;
  uint32_t OwnerOf(const std::string& path) const;
  // Every path there is, for finding stray files.
  std::vector<std::string> Paths() const;
  std::size_t OpenHandles() const { return handles_.size(); }
  // The name of every service call so far, in order.
  const std::vector<std::string>& Calls() const { return calls_; }

  // The call-th service call from now on (1 for the next) does nothing and
  // answers the error.
  void FailCall(std::size_t call, int error) { fault_ = {calls_.size() + call, error}; }
  // The call-th service call from now on throws Killed instead.
  void KillAt(std::size_t call) { kill_at_ = calls_.size() + call; }
  void FailOpen(int error) { open_error_ = error; }
  void FailRead(int error) { read_error_ = error; }
  // The disk has room for this many more bytes; overwriting bytes a file
  // already has takes none. Space freed is not given back.
  void LimitSpace(std::size_t bytes) { space_ = bytes; }
  void FailSync(int error) { sync_error_ = error; }
  void FailClose(int error) { close_error_ = error; }
  void FailRename(int error) { rename_error_ = error; }
  void FailSyncDirectory(int error) { sync_directory_error_ = error; }

 private:
  enum class Kind { kFile, kDirectory, kLink, kDevice };
  struct Node {
    Kind kind = Kind::kFile;
    std::string bytes;  // contents, or a link's target
    uint32_t permissions = 0644;
    uint32_t owner = kUser, group = kUserGroup;
    bool has_access_list = false;
    std::size_t allocated = 0;  // bytes of disk the contents may use
    uint64_t number = 0;        // the inode
    int64_t modified = 0;       // on the disk's own clock, one tick per change
    bool made_this_run = false;
    bool held_by_another_save = false;
  };
  struct OpenFile {
    std::shared_ptr<Node> node;
    std::size_t position = 0;
    bool writable = false;
    bool holds = false;  // a new file's handle, holding it for its save
  };
  struct Fault {
    std::size_t call = 0;
    int error = 0;
  };

  // Logs the call; answers the armed fault's error when it is this call.
  int Begin(const char* call);
  OpenFile* Find(platform::FileHandle handle);
  // What Inspect says of a file's node, but whether it may be written.
  platform::FileFacts FactsOf(const std::shared_ptr<Node>& node) const;
  // Answers the error, noting the words for it.
  int Failed(int error, const char* reason = nullptr) const;
  int Resolve(const std::string& path, std::string& target) const;
  // The path as the disk knows it: a relative one within the held directory.
  std::string Within(const std::string& path) const;
  std::shared_ptr<Node> NewNode(Kind kind, std::string bytes, uint32_t permissions);
  void Touch(Node& node) { node.modified = ++ticks_; }
  bool Grow(Node& node, std::size_t size);
  platform::FileHandle Track(std::shared_ptr<Node> node, bool writable, bool holds = false);
  // The names the node has.
  uint32_t LinksOf(const std::shared_ptr<Node>& node) const;
  bool Held(const std::shared_ptr<Node>& node) const;

  std::map<std::string, std::shared_ptr<Node>> nodes_;
  std::map<platform::FileHandle, OpenFile> handles_;
  std::set<std::string> protected_;
  std::map<std::string, uint32_t> shared_;
  std::size_t kill_at_ = 0;
  bool killed_ = false;
  bool current_moved_ = false;
  bool hard_links_protected_ = true;
  std::string held_;  // the held directory's path; empty when none is held
  uint64_t next_number_ = 1;
  int64_t ticks_ = 0;
  std::vector<std::string> calls_;
  Fault fault_;
  platform::FileHandle next_handle_ = 5;
  uint32_t user_ = kUser, group_ = kUserGroup;
  std::optional<std::size_t> space_;
  int open_error_ = 0, read_error_ = 0, sync_error_ = 0, close_error_ = 0, rename_error_ = 0,
      sync_directory_error_ = 0;
  mutable std::string last_failure_;
};

}  // namespace zv::test
