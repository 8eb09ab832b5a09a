#pragma once
// The run time's file services at the level of single calls. Every call
// answers 0 or the run-time error number it failed with (2 file not found,
// 3 path not found, 4 too many open files, 5 access denied, 100 disk read
// error, 101 disk write error), never an exception.
#include <cstddef>
#include <cstdint>
#include <string>

namespace zv::platform {

using FileHandle = int;

// kRewrite reads and writes the file the path itself names: a symbolic
// link there is not followed, and answers 5. A save holds the old file open
// this way while it renames a new file over its name, so such a handle must
// not stop that rename. kReadNamed reads the file the path itself names, the
// same way, and writes nothing.
enum class OpenMode { kRead, kReadWrite, kRewrite, kReadNamed };

// What a new file may be read and written by until it gets its own bits:
// what a newly created file gets by default, or this user alone.
enum class NewFileAccess { kDefault, kOwnerOnly };

struct FileFacts {
  bool exists = false;
  bool is_regular = false;       // a plain file: no directory, FIFO, device or socket
  bool writable = false;         // this user may write the file, or make files in the directory
  bool has_access_list = false;  // access granted beyond the mode bits (an ACL)
  uint32_t permissions = 0;      // mode bits 07777
  uint32_t owner = 0, group = 0;
  uint32_t links = 0;  // the names the file has (hard links); 0 for a directory removed
  bool mine = false;   // owned by the user this program runs as
  bool older_than_this_run = false;  // last modified before this program started
  // The current directory: the path it was entered by now names another
  // directory, or none.
  bool moved = false;
};

// Which file an open handle is and what state it is in, enough to tell later
// whether a name still leads to the same file, unchanged. Only compared,
// never read for meaning: device and inode here, volume serial and file ID
// where files have those; size; modification time in nanoseconds since the
// system's epoch. The count of names the file has (hard links) is read too:
// a rewrite in place writes to every one of them.
struct FileIdentity {
  uint64_t device = 0, file = 0;
  uint64_t size = 0;
  int64_t modified_ns = 0;
  uint32_t links = 0;
  bool operator==(const FileIdentity&) const = default;
};

class FileServices {
 public:
  virtual ~FileServices() = default;

  // Only a regular file opens; anything else answers 5 without waiting.
  [[nodiscard]] virtual int Open(const std::string& path, OpenMode mode, FileHandle& handle) = 0;
  // got = 0 at the end of the file.
  [[nodiscard]] virtual int Read(FileHandle handle, uint8_t* buffer, std::size_t size,
                                 std::size_t& got) = 0;
  [[nodiscard]] virtual int Write(FileHandle handle, const uint8_t* bytes, std::size_t size) = 0;
  [[nodiscard]] virtual int Sync(FileHandle handle) = 0;  // to the disk
  [[nodiscard]] virtual int Close(FileHandle handle) = 0;
  [[nodiscard]] virtual int Identify(FileHandle handle, FileIdentity& identity) = 0;

  // Rewriting an open file where it is: back to its start, room on the disk
  // for size bytes kept before they are written (0 where the file system
  // cannot promise room), the length cut to size.
  [[nodiscard]] virtual int Rewind(FileHandle handle) = 0;
  [[nodiscard]] virtual int Reserve(FileHandle handle, std::size_t size) = 0;
  [[nodiscard]] virtual int Truncate(FileHandle handle, std::size_t size) = 0;

  // What replacing a file needs: where a chain of symbolic links ends (the
  // path itself when it is no link), what is there now, a new file that must
  // not exist yet, its owner and mode bits, an atomic rename within one
  // directory, removal.
  //
  // Links are followed only as the system's protected-symlinks rule would:
  // in a sticky directory that everyone may write, a link owned by neither
  // this user nor the directory's owner answers 5, and so does a link to
  // nothing that this user does not own; LastFailure says which.
  [[nodiscard]] virtual int ResolveLinks(const std::string& path, std::string& target) = 0;
  [[nodiscard]] virtual int Inspect(const std::string& path, FileFacts& facts) = 0;
  // The same of the file an open handle holds, whatever its name leads to
  // now; `writable` says whether the handle was opened for writing.
  [[nodiscard]] virtual int InspectOpen(FileHandle handle, FileFacts& facts) = 0;
  // A new file is held by this save from its creation until it is renamed,
  // removed or closed: RemoveUnheld by another save leaves it alone. A new
  // file another save is just removing answers 5, like a name taken.
  [[nodiscard]] virtual int CreateNew(const std::string& path, NewFileAccess access,
                                      FileHandle& handle) = 0;
  // 5 when this process may not give the file that owner and group.
  [[nodiscard]] virtual int SetOwner(FileHandle handle, uint32_t owner, uint32_t group) = 0;
  // What else the system keeps of who may use a file, and how (a security
  // descriptor, attributes), given by the old file to the new one before
  // anything is written to it. 0 where files have no more than owner, group
  // and mode bits; 5 when the new file cannot be given all of it.
  [[nodiscard]] virtual int CopyAccess(FileHandle old, FileHandle fresh) = 0;
  [[nodiscard]] virtual int SetPermissions(FileHandle handle, uint32_t permissions) = 0;
  [[nodiscard]] virtual int Rename(const std::string& from, const std::string& to) = 0;
  [[nodiscard]] virtual int Remove(const std::string& path) = 0;
  // Removes a file no save holds (see CreateNew), holding it meanwhile so
  // that no save takes it up; answers 5 and leaves it where one does.
  [[nodiscard]] virtual int RemoveUnheld(const std::string& path) = 0;
  [[nodiscard]] virtual int SyncDirectory(const std::string& directory) = 0;

  // Holds a directory for the calls that follow, until LetGoOfDirectory (or
  // the next HoldDirectory): every relative path given to any call then
  // names an entry of that directory, as if it were the current one, and "."
  // the directory itself. It is the directory found by that path at this
  // call, kept by what it is, not by its name: renamed, replaced or removed
  // afterwards, the calls still reach it (or fail where it is gone), never
  // another one at its old path. Absolute paths are as before. Inspect(".")
  // of a held directory says `moved` only where the path it was held by was
  // ".", and a link count of 0 where it was removed. Where the file system
  // lets a held directory be renamed or removed at all, the calls must still
  // not reach another; where it does not, holding it may keep it in place.
  [[nodiscard]] virtual int HoldDirectory(const std::string& directory) = 0;
  // No service call, and cannot fail: relative paths are the current
  // directory's again.
  virtual void LetGoOfDirectory() = 0;

  // Whether the system lets a user give a file another name only where that
  // user owns it or may read and write it (Linux's fs.protected_hardlinks);
  // false where that cannot be told. No service call.
  virtual bool HardLinksProtected() const = 0;

  // Why the most recent call that failed did, in the system's words ("No
  // space left on device"); kept until the next failure, so it is read
  // right after the failing call.
  virtual std::string LastFailure() const = 0;
};

}  // namespace zv::platform
