#include "windows/windows_files.h"

#include <windows.h>

#include <algorithm>

#include "platform/run_errors.h"
#include "windows/system_words.h"
#include "windows/wide_text.h"

namespace zv::windows {
namespace {

constexpr uint32_t kReadOnlyBits = 0444;
constexpr uint32_t kReadWriteBits = 0666;
constexpr uint32_t kAnyWrite = 0222;
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr DWORD kLargestChunk = 1u << 30;

// Win32 handles carry 32 significant bits, so they travel as ints.
HANDLE HandleOf(platform::FileHandle handle) {
  return reinterpret_cast<HANDLE>(static_cast<intptr_t>(handle));
}
platform::FileHandle FileHandleOf(HANDLE handle) {
  return static_cast<platform::FileHandle>(reinterpret_cast<intptr_t>(handle));
}

// A plain file: no directory, device, pipe or console.
bool IsDiskFile(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION info;
  return GetFileType(handle) == FILE_TYPE_DISK && GetFileInformationByHandle(handle, &info) &&
         (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace

int WindowsFiles::Failed(FileStep step) {
  return FailedWith(GetLastError(), step);
}

int WindowsFiles::FailedWith(uint32_t windows_error, FileStep step) {
  last_failure_ = SystemWords(windows_error);
  return WindowsRunErrorNumber(windows_error, step);
}

// Others may go on reading, writing and renaming the file meanwhile, as on
// Unix; a directory or device by the name is no file and answers 5.
int WindowsFiles::Open(const std::string& path, platform::OpenMode mode,
                       platform::FileHandle& handle) {
  const DWORD access =
      mode == platform::OpenMode::kRead ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
  const HANDLE file = CreateFileW(WideOf(path).c_str(), access, kShareAll, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    const DWORD attributes = GetFileAttributesW(WideOf(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
      return FailedWith(ERROR_DIRECTORY, FileStep::kOpen);
    return FailedWith(error, FileStep::kOpen);
  }
  if (IsDiskFile(file)) {
    handle = FileHandleOf(file);
    return 0;
  }
  CloseHandle(file);
  last_failure_ = "it is not a regular file";
  return platform::kAccessDenied;
}

int WindowsFiles::Read(platform::FileHandle handle, uint8_t* buffer, std::size_t size,
                       std::size_t& got) {
  DWORD read = 0;
  const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, kLargestChunk));
  if (!ReadFile(HandleOf(handle), buffer, chunk, &read, nullptr) &&
      GetLastError() != ERROR_HANDLE_EOF)
    return Failed(FileStep::kRead);
  got = read;
  return 0;
}

int WindowsFiles::Write(platform::FileHandle handle, const uint8_t* bytes, std::size_t size) {
  while (size > 0) {
    DWORD written = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, kLargestChunk));
    if (!WriteFile(HandleOf(handle), bytes, chunk, &written, nullptr))
      return Failed(FileStep::kWrite);
    // A write that takes nothing without an error is a full disk.
    if (written == 0) return FailedWith(ERROR_DISK_FULL, FileStep::kWrite);
    bytes += written;
    size -= written;
  }
  return 0;
}

int WindowsFiles::Sync(platform::FileHandle handle) {
  return FlushFileBuffers(HandleOf(handle)) ? 0 : Failed(FileStep::kWrite);
}

int WindowsFiles::Close(platform::FileHandle handle) {
  return CloseHandle(HandleOf(handle)) ? 0 : Failed(FileStep::kWrite);
}

int WindowsFiles::Rewind(platform::FileHandle handle) {
  LARGE_INTEGER start{};
  return SetFilePointerEx(HandleOf(handle), start, nullptr, FILE_BEGIN) ? 0
                                                                        : Failed(FileStep::kWrite);
}

// The allocation never goes below the file's length: that would cut it.
int WindowsFiles::Reserve(platform::FileHandle handle, std::size_t size) {
  LARGE_INTEGER length{};
  if (!GetFileSizeEx(HandleOf(handle), &length)) return Failed(FileStep::kWrite);
  FILE_ALLOCATION_INFO room{};
  room.AllocationSize.QuadPart = std::max<LONGLONG>(length.QuadPart, LONGLONG(size));
  if (SetFileInformationByHandle(HandleOf(handle), FileAllocationInfo, &room, sizeof room))
    return 0;
  // Without room kept the writing itself finds out.
  const DWORD error = GetLastError();
  if (error == ERROR_INVALID_PARAMETER || error == ERROR_NOT_SUPPORTED ||
      error == ERROR_INVALID_FUNCTION || error == ERROR_CALL_NOT_IMPLEMENTED)
    return 0;
  return FailedWith(error, FileStep::kWrite);
}

int WindowsFiles::Truncate(platform::FileHandle handle, std::size_t size) {
  FILE_END_OF_FILE_INFO end{};
  end.EndOfFile.QuadPart = LONGLONG(size);
  return SetFileInformationByHandle(HandleOf(handle), FileEndOfFileInfo, &end, sizeof end)
             ? 0
             : Failed(FileStep::kWrite);
}

// A symbolic link at the name leads to the final path of what it names,
// with forward slashes so the directory part splits off as on Unix.
int WindowsFiles::ResolveLinks(const std::string& path, std::string& target) {
  target = path;
  const DWORD attributes = GetFileAttributesW(WideOf(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
    return 0;
  const HANDLE file = CreateFileW(WideOf(path).c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  // A link to nothing: the new file goes where it points, which is unknown.
  if (file == INVALID_HANDLE_VALUE) return Failed(FileStep::kOpen);
  std::wstring final_path(MAX_PATH, L'\0');
  DWORD length = GetFinalPathNameByHandleW(file, final_path.data(), DWORD(final_path.size()), 0);
  if (length >= final_path.size()) {
    final_path.resize(length + 1);
    length = GetFinalPathNameByHandleW(file, final_path.data(), DWORD(final_path.size()), 0);
  }
  const DWORD error = GetLastError();
  CloseHandle(file);
  if (length == 0 || length >= final_path.size()) return FailedWith(error, FileStep::kOpen);
  final_path.resize(length);
  std::replace(final_path.begin(), final_path.end(), L'\\', L'/');
  target = Utf8Of(final_path);
  return 0;
}

int WindowsFiles::Inspect(const std::string& path, platform::FileFacts& facts) {
  facts = {};
  const HANDLE file = CreateFileW(WideOf(path).c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return 0;
    return FailedWith(error, FileStep::kOpen);
  }
  BY_HANDLE_FILE_INFORMATION info;
  const bool known = GetFileInformationByHandle(file, &info);
  const bool disk = GetFileType(file) == FILE_TYPE_DISK;
  const DWORD error = GetLastError();
  CloseHandle(file);
  if (!known) return FailedWith(error, FileStep::kOpen);
  facts.exists = true;
  const bool directory = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  facts.is_regular = disk && !directory;
  const bool read_only = (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
  // A directory's read-only attribute does not stop new files in it.
  facts.permissions = read_only && !directory ? kReadOnlyBits : kReadWriteBits;
  facts.writable = (facts.permissions & kAnyWrite) != 0;
  facts.links = info.nNumberOfLinks;
  return 0;
}

// The new file gets the access the directory passes on to new files.
int WindowsFiles::CreateNew(const std::string& path, platform::NewFileAccess,
                            platform::FileHandle& handle) {
  const HANDLE file = CreateFileW(WideOf(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                  CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return Failed(FileStep::kOpen);
  handle = FileHandleOf(file);
  return 0;
}

int WindowsFiles::SetOwner(platform::FileHandle, uint32_t, uint32_t) {
  return 0;
}

int WindowsFiles::SetPermissions(platform::FileHandle handle, uint32_t permissions) {
  FILE_BASIC_INFO basic{};
  basic.FileAttributes =
      (permissions & kAnyWrite) == 0 ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL;
  return SetFileInformationByHandle(HandleOf(handle), FileBasicInfo, &basic, sizeof basic)
             ? 0
             : Failed(FileStep::kOpen);
}

// The new file takes the name in one step that reaches the disk before it
// returns.
int WindowsFiles::Rename(const std::string& from, const std::string& to) {
  return MoveFileExW(WideOf(from).c_str(), WideOf(to).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
             ? 0
             : Failed(FileStep::kWrite);
}

int WindowsFiles::Remove(const std::string& path) {
  return DeleteFileW(WideOf(path).c_str()) ? 0 : Failed(FileStep::kOpen);
}

// The rename wrote through already; Windows has no flush of a directory.
int WindowsFiles::SyncDirectory(const std::string&) {
  return 0;
}

}  // namespace zv::windows
