#include "terminal/services/posix_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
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

// Something is there, and it is no regular file.
bool IsNoFile(const std::string& path) {
  struct stat status;
  return ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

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

int PosixFiles::NotAFile(const std::string& path) {
  struct stat status;
  const bool directory = ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
  last_failure_ = directory ? std::strerror(EISDIR) : "it is not a regular file";
  return platform::kAccessDenied;
}

// A FIFO, device or socket is no file here and is not opened at all: opening
// a FIFO waits for a writer, and a device may act on being opened. One that
// takes the file's place after the look is opened without waiting and
// closed again.
int PosixFiles::Open(const std::string& path, platform::OpenMode mode,
                     platform::FileHandle& handle) {
  if (IsNoFile(path)) return NotAFile(path);
  const int flags =
      (mode == platform::OpenMode::kRead ? O_RDONLY : O_RDWR) | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  do handle = ::open(path.c_str(), flags);
  while (handle < 0 && errno == EINTR);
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

int PosixFiles::ResolveLinks(const std::string& path, std::string& target) {
  target = path;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    char next[PATH_MAX];
    const ssize_t n = ::readlink(target.c_str(), next, sizeof next - 1);
    if (n < 0) return errno == EINVAL || errno == ENOENT ? 0 : Failed(FileStep::kOpen);
    const std::string link(next, static_cast<std::size_t>(n));
    const std::string directory = platform::DirectoryOf(target);
    target = link.starts_with('/') || directory == "." ? link : directory + "/" + link;
  }
  return FailedWith(ELOOP, FileStep::kOpen);
}

int PosixFiles::Inspect(const std::string& path, platform::FileFacts& facts) {
  facts = {};
  struct stat status;
  if (::stat(path.c_str(), &status) < 0) return errno == ENOENT ? 0 : Failed(FileStep::kOpen);
  facts.exists = true;
  facts.is_regular = S_ISREG(status.st_mode);
  facts.permissions = status.st_mode & 07777;
  facts.owner = status.st_uid;
  facts.group = status.st_gid;
  facts.links = static_cast<uint32_t>(status.st_nlink);
  if (S_ISDIR(status.st_mode)) {
    facts.writable = ::faccessat(AT_FDCWD, path.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
    return 0;
  }
  if (!facts.is_regular) return 0;
  facts.writable = ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
  facts.has_access_list = ::getxattr(path.c_str(), kAccessListAttribute, nullptr, 0) > 0;
  return 0;
}

int PosixFiles::CreateNew(const std::string& path, platform::NewFileAccess access,
                          platform::FileHandle& handle) {
  const mode_t mode = access == platform::NewFileAccess::kOwnerOnly ? 0600 : 0666;
  handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
  return handle < 0 ? Failed(FileStep::kOpen) : 0;
}

int PosixFiles::SetOwner(platform::FileHandle handle, uint32_t owner, uint32_t group) {
  return ::fchown(handle, owner, group) < 0 ? Failed(FileStep::kOpen) : 0;
}

// After SetOwner: a change of owner may clear the set-user and set-group bits.
int PosixFiles::SetPermissions(platform::FileHandle handle, uint32_t permissions) {
  return ::fchmod(handle, static_cast<mode_t>(permissions)) < 0 ? Failed(FileStep::kOpen) : 0;
}

int PosixFiles::Rename(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str()) < 0 ? Failed(FileStep::kWrite) : 0;
}

int PosixFiles::Remove(const std::string& path) {
  return ::unlink(path.c_str()) < 0 ? Failed(FileStep::kOpen) : 0;
}

int PosixFiles::SyncDirectory(const std::string& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Failed(FileStep::kWrite);
  // Some file systems cannot sync a directory; the rename stands all the same.
  const int result = ::fsync(fd) < 0 && errno != EINVAL ? Failed(FileStep::kWrite) : 0;
  ::close(fd);
  return result;
}

}  // namespace zv::terminal
