#include "terminal/services/posix_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "platform/paths.h"
#include "platform/run_errors.h"
#include "terminal/services/errno_numbers.h"

namespace zv::terminal {

namespace {

constexpr int kMaxLinkHops = 40;

constexpr char kAccessListAttribute[] = "system.posix_acl_access";

constexpr char kHardLinkRule[] = "/proc/sys/fs/protected_hardlinks";

constexpr int64_t kNanosecondsPerSecond = 1'000'000'000;

// Something is there, and it is no regular file; a link counts as its
// target unless links are not to be followed.
bool IsNoFile(int base, const std::string& path, bool follow) {
  struct stat status;
  const int result = ::fstatat(base, path.c_str(), &status, follow ? 0 : AT_SYMLINK_NOFOLLOW);
  return result == 0 && !S_ISREG(status.st_mode);
}

bool IsLink(int base, const std::string& path) {
  struct stat status;
  return ::fstatat(base, path.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
         S_ISLNK(status.st_mode);
}

int64_t Nanoseconds(const struct timespec& time) {
  return static_cast<int64_t>(time.tv_sec) * kNanosecondsPerSecond + time.tv_nsec;
}

// On the clock the kernel stamps files with, which runs behind the fine one:
// a file made after this moment is never stamped before it.
int64_t Now() {
  struct timespec now {};
  ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
  return Nanoseconds(now);
}

// A sticky directory that everyone may write: anyone may plant a link there.
bool IsShared(const struct stat& directory) {
  return (directory.st_mode & S_ISVTX) != 0 && (directory.st_mode & S_IWOTH) != 0;
}

// A directory open by what it is, for looking at names in it; O_PATH needs
// no right to read it, only to pass through it.
class DirectoryHandle {
 public:
  DirectoryHandle(int base, const std::string& path)
      : fd_(::openat(base, path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {}
  ~DirectoryHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  DirectoryHandle(const DirectoryHandle&) = delete;
  DirectoryHandle& operator=(const DirectoryHandle&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// True for a regular file, which from then on reads and writes without
// O_NONBLOCK.
bool ReadyAsFile(int fd) {
  struct stat status;
  if (::fstat(fd, &status) < 0 || !S_ISREG(status.st_mode)) return false;
  const int flags = ::fcntl(fd, F_GETFL);
  return flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

}  // namespace

int PosixFiles::Failed(FileStep step) {
  return FailedWith(errno, step);
}

int PosixFiles::FailedWith(int error_number, FileStep step) {
  last_failure_ = std::strerror(error_number);
  return RunErrorNumber(error_number, step);
}

PosixFiles::PosixFiles() : started_ns_(Now()) {
  char directory[PATH_MAX];
  if (::getcwd(directory, sizeof directory) != nullptr) start_directory_ = directory;
}

bool PosixFiles::Moved(const struct stat& current) const {
  if (start_directory_.empty()) return false;
  struct stat named;
  return ::stat(start_directory_.c_str(), &named) != 0 || named.st_dev != current.st_dev ||
         named.st_ino != current.st_ino;
}

int PosixFiles::NotAFile(const std::string& path) {
  struct stat status;
  const bool directory =
      ::fstatat(Base(), path.c_str(), &status, 0) == 0 && S_ISDIR(status.st_mode);
  last_failure_ = directory ? std::strerror(EISDIR) : "it is not a regular file";
  return platform::kAccessDenied;
}

int PosixFiles::Refused(const char* reason) {
  last_failure_ = reason;
  return platform::kAccessDenied;
}

// A FIFO, device or socket is no file here and is not opened at all: opening
// a FIFO waits for a writer, and a device may act on being opened. One that
// takes the file's place after the look is opened without waiting and
// closed again.
int PosixFiles::Open(const std::string& path, platform::OpenMode mode,
                     platform::FileHandle& handle) {
  const bool follow = mode == platform::OpenMode::kRead || mode == platform::OpenMode::kReadWrite;
  const bool read_only =
      mode == platform::OpenMode::kRead || mode == platform::OpenMode::kReadNamed;
  // A link where none is followed was put there since the links were
  // resolved.
  if (IsNoFile(Base(), path, follow))
    return follow || !IsLink(Base(), path) ? NotAFile(path) : Refused("it is no regular file now");
  const int flags = (read_only ? O_RDONLY : O_RDWR) | O_CLOEXEC | O_NOCTTY | O_NONBLOCK |
                    (follow ? 0 : O_NOFOLLOW);
  do handle = ::openat(Base(), path.c_str(), flags);
  while (handle < 0 && errno == EINTR);
  if (handle < 0 && errno == ELOOP && !follow) return Refused("it is no regular file now");
  if (handle < 0) return Failed(FileStep::kOpen);
  if (ReadyAsFile(handle)) return 0;
  ::close(handle);
  return NotAFile(path);
}

int PosixFiles::Read(platform::FileHandle handle, uint8_t* buffer, std::size_t size,
                     std::size_t& got) {
  ssize_t n;
  do n = ::read(handle, buffer, size);
  while (n < 0 && errno == EINTR);
  if (n < 0) return Failed(FileStep::kRead);
  got = static_cast<std::size_t>(n);
  return 0;
}

int PosixFiles::Write(platform::FileHandle handle, const uint8_t* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(handle, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    // A write that takes nothing without an error is a full disk.
    if (n <= 0) return n < 0 ? Failed(FileStep::kWrite) : FailedWith(ENOSPC, FileStep::kWrite);
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  return 0;
}

int PosixFiles::Sync(platform::FileHandle handle) {
  return ::fsync(handle) < 0 ? Failed(FileStep::kWrite) : 0;
}

int PosixFiles::Close(platform::FileHandle handle) {
  // A failed close still releases the descriptor; retrying could close
  // another file's.
  return ::close(handle) < 0 && errno != EINTR ? Failed(FileStep::kWrite) : 0;
}

int PosixFiles::Identify(platform::FileHandle handle, platform::FileIdentity& identity) {
  struct stat status;
  if (::fstat(handle, &status) < 0) return Failed(FileStep::kRead);
  identity = {static_cast<uint64_t>(status.st_dev), static_cast<uint64_t>(status.st_ino),
              static_cast<uint64_t>(status.st_size), Nanoseconds(status.st_mtim),
              static_cast<uint32_t>(status.st_nlink)};
  return 0;
}

int PosixFiles::Rewind(platform::FileHandle handle) {
  return ::lseek(handle, 0, SEEK_SET) < 0 ? Failed(FileStep::kWrite) : 0;
}

int PosixFiles::Reserve(platform::FileHandle handle, std::size_t size) {
  if (size == 0) return 0;
  int result;
  do result = ::fallocate(handle, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size));
  while (result < 0 && errno == EINTR);
  // Without room kept the writing itself finds out.
  if (result < 0 && (errno == EOPNOTSUPP || errno == ENOSYS)) return 0;
  return result < 0 ? Failed(FileStep::kWrite) : 0;
}

int PosixFiles::Truncate(platform::FileHandle handle, std::size_t size) {
  int result;
  do result = ::ftruncate(handle, static_cast<off_t>(size));
  while (result < 0 && errno == EINTR);
  return result < 0 ? Failed(FileStep::kWrite) : 0;
}

// Each hop is looked at before it is followed, as the kernel's rule for
// links in shared directories would, since the save follows links itself.
// The link, its directory's owner and what the link says are all taken
// through one open directory, so a directory swapped meanwhile cannot pass
// one link's check for another's target.
int PosixFiles::ResolveLinks(const std::string& path, std::string& target) {
  target = path;
  bool through_link = false;
  uid_t link_owner = 0;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    const std::string directory = platform::DirectoryOf(target);
    const std::string name = platform::NameOf(target);
    const DirectoryHandle holding(Base(), directory);
    struct stat link {};
    if (holding.fd() < 0 || ::fstatat(holding.fd(), name.c_str(), &link, AT_SYMLINK_NOFOLLOW) < 0) {
      if (errno != ENOENT) return Failed(FileStep::kOpen);
      if (through_link && link_owner != ::geteuid())
        return Refused("it is a link to a missing file, owned by another user");
      return 0;
    }
    if (!S_ISLNK(link.st_mode)) return 0;
    struct stat holder {};
    if (::fstat(holding.fd(), &holder) < 0) return Failed(FileStep::kOpen);
    if (IsShared(holder) && link.st_uid != ::geteuid() && link.st_uid != holder.st_uid)
      return Refused("it is a link owned by another user in a shared directory");
    char next[PATH_MAX];
    const ssize_t n = ::readlinkat(holding.fd(), name.c_str(), next, sizeof next - 1);
    if (n < 0) return Failed(FileStep::kOpen);
    const std::string hop_target(next, static_cast<std::size_t>(n));
    target =
        hop_target.starts_with('/') || directory == "." ? hop_target : directory + "/" + hop_target;
    through_link = true;
    link_owner = link.st_uid;
  }
  return FailedWith(ELOOP, FileStep::kOpen);
}

// What a file's status says of it, whether found by a path or a handle.
platform::FileFacts PosixFiles::FactsOf(const struct stat& status) const {
  platform::FileFacts facts;
  facts.exists = true;
  facts.is_regular = S_ISREG(status.st_mode);
  facts.permissions = status.st_mode & 07777;
  facts.owner = status.st_uid;
  facts.group = status.st_gid;
  facts.links = static_cast<uint32_t>(status.st_nlink);
  facts.mine = status.st_uid == ::geteuid();
  facts.older_than_this_run = Nanoseconds(status.st_mtim) < started_ns_;
  return facts;
}

int PosixFiles::Inspect(const std::string& path, platform::FileFacts& facts) {
  facts = {};
  struct stat status;
  if (::fstatat(Base(), path.c_str(), &status, 0) < 0)
    return errno == ENOENT ? 0 : Failed(FileStep::kOpen);
  facts = FactsOf(status);
  if (S_ISDIR(status.st_mode)) {
    facts.moved = path == "." && (held_ < 0 || held_current_) && Moved(status);
    facts.writable = ::faccessat(Base(), path.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
    return 0;
  }
  if (!facts.is_regular) return 0;
  facts.writable = ::faccessat(Base(), path.c_str(), W_OK, AT_EACCESS) == 0;
  facts.has_access_list = ::getxattr(Reachable(path).c_str(), kAccessListAttribute, nullptr, 0) > 0;
  return 0;
}

// Writable as the handle was opened: for writing, or not.
int PosixFiles::InspectOpen(platform::FileHandle handle, platform::FileFacts& facts) {
  facts = {};
  struct stat status;
  const int flags = ::fcntl(handle, F_GETFL);
  if (flags < 0 || ::fstat(handle, &status) < 0) return Failed(FileStep::kRead);
  facts = FactsOf(status);
  facts.writable = (flags & O_ACCMODE) != O_RDONLY;
  facts.has_access_list = ::fgetxattr(handle, kAccessListAttribute, nullptr, 0) > 0;
  return 0;
}

// Held by an exclusive flock from its creation, so that another save's
// RemoveUnheld, which must take the same lock first, leaves it alone. One
// that does hold it already took it for a leftover: it is its to remove,
// and this name counts as taken; so does one that took, removed and let go
// of it between the creation and the lock (no name is left to it). Where
// the file system keeps no locks the file is made all the same.
int PosixFiles::CreateNew(const std::string& path, platform::NewFileAccess access,
                          platform::FileHandle& handle) {
  const mode_t mode = access == platform::NewFileAccess::kOwnerOnly ? 0600 : 0666;
  handle = ::openat(Base(), path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
  if (handle < 0) return Failed(FileStep::kOpen);
  struct stat status;
  const bool locked = ::flock(handle, LOCK_EX | LOCK_NB) == 0;
  if (!locked && errno != EWOULDBLOCK) return 0;
  if (locked && ::fstat(handle, &status) == 0 && status.st_nlink > 0) return 0;
  ::close(handle);
  return FailedWith(EEXIST, FileStep::kOpen);
}

int PosixFiles::SetOwner(platform::FileHandle handle, uint32_t owner, uint32_t group) {
  return ::fchown(handle, owner, group) < 0 ? Failed(FileStep::kOpen) : 0;
}

// After SetOwner: a change of owner may clear the set-user and set-group bits.
int PosixFiles::SetPermissions(platform::FileHandle handle, uint32_t permissions) {
  return ::fchmod(handle, static_cast<mode_t>(permissions)) < 0 ? Failed(FileStep::kOpen) : 0;
}

int PosixFiles::Rename(const std::string& from, const std::string& to) {
  return ::renameat(Base(), from.c_str(), Base(), to.c_str()) < 0 ? Failed(FileStep::kWrite) : 0;
}

int PosixFiles::Remove(const std::string& path) {
  return ::unlinkat(Base(), path.c_str(), 0) < 0 ? Failed(FileStep::kOpen) : 0;
}

// Opened without following a link and without waiting, locked as
// CreateNew locks, and unlinked only while the name still leads to the
// file locked. Where no lock can be taken, nothing is removed.
int PosixFiles::RemoveUnheld(const std::string& path) {
  if (IsNoFile(Base(), path, false)) return Refused("it is not a regular file");
  const int fd =
      ::openat(Base(), path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return Failed(FileStep::kOpen);
  struct stat locked, named;
  int result = 0;
  if (::flock(fd, LOCK_EX | LOCK_NB) < 0) {
    result = errno == EWOULDBLOCK ? Refused("another save holds it") : Failed(FileStep::kOpen);
  } else if (::fstat(fd, &locked) < 0 ||
             ::fstatat(Base(), path.c_str(), &named, AT_SYMLINK_NOFOLLOW) < 0 ||
             locked.st_dev != named.st_dev || locked.st_ino != named.st_ino) {
    result = Refused("it was replaced meanwhile");
  } else if (::unlinkat(Base(), path.c_str(), 0) < 0) {
    result = Failed(FileStep::kOpen);
  }
  ::close(fd);
  return result;
}

// On only where the setting reads 1; off where it is 0 or cannot be read.
bool PosixFiles::HardLinksProtected() const {
  const int fd = ::open(kHardLinkRule, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char text[4] = {};
  ssize_t n;
  do n = ::read(fd, text, sizeof text - 1);
  while (n < 0 && errno == EINTR);
  ::close(fd);
  return n > 0 && std::string(text, static_cast<std::size_t>(n)) == "1\n";
}

int PosixFiles::SyncDirectory(const std::string& directory) {
  const int fd = ::openat(Base(), directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Failed(FileStep::kWrite);
  // Some file systems cannot sync a directory; the rename stands all the same.
  const int result = ::fsync(fd) < 0 && errno != EINVAL ? Failed(FileStep::kWrite) : 0;
  ::close(fd);
  return result;
}

// Held by what it is (O_PATH, as for a hop of a link chain).
int PosixFiles::HoldDirectory(const std::string& directory) {
  const int fd = ::openat(Base(), directory.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    // No directory there is a path not found.
    const int error = Failed(FileStep::kOpen);
    return error == platform::kFileNotFound ? platform::kPathNotFound : error;
  }
  LetGoOfDirectory();
  held_ = fd;
  held_current_ = directory == ".";
  return 0;
}

void PosixFiles::LetGoOfDirectory() {
  if (held_ >= 0) ::close(held_);
  held_ = -1;
}

// The kernel's name for an open descriptor leads to the directory itself,
// not to whatever its old path names now.
std::string PosixFiles::Reachable(const std::string& path) const {
  if (held_ < 0 || path.starts_with('/')) return path;
  return "/proc/self/fd/" + std::to_string(held_) + "/" + path;
}

}  // namespace zv::terminal
