// Loaded with LD_PRELOAD into zorvcfg by the tests, as another writer
// would act: the first time the program reads the file ZORVANE_TEST_FILE
// to its end, that file is given the bytes of ZORVANE_TEST_BYTES before
// the program goes on. The file is known by its device and inode, so any
// name or open call that leads to it counts.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

bool changed = false;

bool IsTheFile(int fd, const char* path) {
  struct stat open_file, named;
  return ::fstat(fd, &open_file) == 0 && ::stat(path, &named) == 0 &&
         open_file.st_dev == named.st_dev && open_file.st_ino == named.st_ino;
}

// Straight to the kernel, so that this library's own read is not taken.
void Rewrite(const char* path, const char* bytes) {
  const int fd = static_cast<int>(::syscall(SYS_openat, AT_FDCWD, path, O_WRONLY | O_TRUNC));
  if (fd < 0) return;
  static_cast<void>(::syscall(SYS_write, fd, bytes, std::strlen(bytes)));
  ::syscall(SYS_close, fd);
}

}  // namespace

extern "C" ssize_t read(int fd, void* buffer, size_t size) {
  using Read = ssize_t (*)(int, void*, size_t);
  static const Read real = reinterpret_cast<Read>(::dlsym(RTLD_NEXT, "read"));
  const ssize_t got = real(fd, buffer, size);
  const char* path = std::getenv("ZORVANE_TEST_FILE");
  const char* bytes = std::getenv("ZORVANE_TEST_BYTES");
  if (got == 0 && !changed && path != nullptr && bytes != nullptr && IsTheFile(fd, path)) {
    changed = true;
    Rewrite(path, bytes);
  }
  return got;
}
