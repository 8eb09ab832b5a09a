#include "terminal/services/posix_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "terminal/services/errno_numbers.h"

namespace zv::terminal {

namespace {

constexpr int kMaxLinkHops = 40;

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

int PosixFiles::Failed(FileStep step) {
  return FailedWith(errno, step);
}

int PosixFiles::FailedWith(int error_number, FileStep step) {
  last_failure_ = std::strerror(error_number);
  return RunErrorNumber(error_number, step);
}

int PosixFiles::Open(const std::string& path, platform::OpenMode mode,
                     platform::FileHandle& handle) {
  const int flags = (mode == platform::OpenMode::kRead ? O_RDONLY : O_RDWR) | O_CLOEXEC | O_NOCTTY;
  do handle = ::open(path.c_str(), flags);
  while (handle < 0 && errno == EINTR);
  return handle < 0 ? Failed(FileStep::kOpen) : 0;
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

int PosixFiles::ResolveLinks(const std::string& path, std::string& target) {
  target = path;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    char next[PATH_MAX];
    const ssize_t n = ::readlink(target.c_str(), next, sizeof next - 1);
    if (n < 0) return errno == EINVAL || errno == ENOENT ? 0 : Failed(FileStep::kOpen);
    const std::string link(next, static_cast<std::size_t>(n));
    const std::string directory = DirectoryOf(target);
    target = link.starts_with('/') || directory == "." ? link : directory + "/" + link;
  }
  return FailedWith(ELOOP, FileStep::kOpen);
}

int PosixFiles::Inspect(const std::string& path, platform::FileFacts& facts) {
  facts = {};
  struct stat status;
  if (::stat(path.c_str(), &status) < 0) return errno == ENOENT ? 0 : Failed(FileStep::kOpen);
  facts.exists = true;
  facts.is_directory = S_ISDIR(status.st_mode);
  facts.permissions = status.st_mode & 07777;
  facts.writable =
      !facts.is_directory && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
  return 0;
}

int PosixFiles::CreateNew(const std::string& path, std::optional<uint32_t> permissions,
                          platform::FileHandle& handle) {
  handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
  if (handle < 0) return Failed(FileStep::kOpen);
  // The umask applies to a new file only; a replacement keeps the old bits.
  if (permissions && ::fchmod(handle, static_cast<mode_t>(*permissions)) < 0) {
    const int error = Failed(FileStep::kOpen);
    ::close(handle);
    ::unlink(path.c_str());
    return error;
  }
  return 0;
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
