#include "windows/windows_files.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "platform/run_errors.h"
#include "windows/file_access.h"
#include "windows/file_owner.h"
#include "windows/system_words.h"
#include "windows/wide_text.h"

namespace zv::windows {
namespace {

constexpr uint32_t kReadOnlyBits = 0444;
constexpr uint32_t kReadWriteBits = 0666;
constexpr uint32_t kAnyWrite = 0222;
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr DWORD kLargestChunk = 1u << 30;
// The rename with flags (Windows 10 1607 on), which mingw-w64's headers
// offer only for a Windows version number no build uses.
constexpr auto kFileRenameInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(22);

constexpr int64_t kNanosecondsPerFileTimeUnit = 100;

// A plain file: no directory, device, pipe or console, and no link when
// links are not followed.
bool IsDiskFile(HANDLE handle, bool follow) {
  BY_HANDLE_FILE_INFORMATION info;
  const DWORD refused = FILE_ATTRIBUTE_DIRECTORY | (follow ? 0 : FILE_ATTRIBUTE_REPARSE_POINT);
  return GetFileType(handle) == FILE_TYPE_DISK && GetFileInformationByHandle(handle, &info) &&
         (info.dwFileAttributes & refused) == 0;
}

// Nanoseconds since 1601, the file times' epoch.
int64_t Nanoseconds(const FILETIME& time) {
  const uint64_t units = (uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime;
  return int64_t(units) * kNanosecondsPerFileTimeUnit;
}

int64_t Now() {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  return Nanoseconds(now);
}

// A relative path as the \\?\ form and a directory handle take it: with
// no forward slashes.
std::wstring BackslashedOf(const std::string& path) {
  std::wstring wide = WideOf(path);
  std::replace(wide.begin(), wide.end(), L'/', L'\\');
  return wide;
}

uint64_t Joined(DWORD high, DWORD low) {
  return (uint64_t(high) << 32) | low;
}

// The rename with POSIX semantics, then the file's metadata to the disk;
// answers the Windows error, or ERROR_SUCCESS. `to` is a name in the
// directory `root` where that is given, else a path.
DWORD RenameOverOpenFile(const std::wstring& from, HANDLE root, const std::wstring& to) {
  const HANDLE file = CreateFileW(from.c_str(), DELETE | GENERIC_WRITE, kShareAll, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return GetLastError();
  const std::size_t name_bytes = to.size() * sizeof(wchar_t);
  std::vector<unsigned char> buffer(sizeof(FILE_RENAME_INFO) + name_bytes);
  auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
  rename->Flags = FILE_RENAME_FLAG_REPLACE_IF_EXISTS | FILE_RENAME_FLAG_POSIX_SEMANTICS;
  rename->RootDirectory = root;
  rename->FileNameLength = DWORD(name_bytes);
  std::copy(to.begin(), to.end(), rename->FileName);
  DWORD error = ERROR_SUCCESS;
  if (!SetFileInformationByHandle(file, kFileRenameInfoEx, rename, DWORD(buffer.size())) ||
      !FlushFileBuffers(file))
    error = GetLastError();
  CloseHandle(file);
  return error;
}

// The path an open file or directory has now, as the system gives it
// (\\?\C:\...); ERROR_SUCCESS or the error.
DWORD FinalPathOf(HANDLE file, std::wstring& path) {
  path.assign(MAX_PATH, L'\0');
  DWORD length = GetFinalPathNameByHandleW(file, path.data(), DWORD(path.size()), 0);
  if (length >= path.size()) {
    path.resize(length + 1);
    length = GetFinalPathNameByHandleW(file, path.data(), DWORD(path.size()), 0);
  }
  if (length == 0) return GetLastError();
  if (length >= path.size()) return ERROR_FILENAME_EXCED_RANGE;
  path.resize(length);
  return ERROR_SUCCESS;
}

}  // namespace

WindowsFiles::WindowsFiles() : started_ns_(Now()) {}

platform::FileHandle WindowsFiles::Give(void* file, const std::string& held_path) {
  std::size_t slot = 0;
  while (slot < slots_.size() && slots_[slot].in_use) ++slot;
  if (slot == slots_.size()) slots_.emplace_back();
  slots_[slot] = {file, true, held_path};
  return static_cast<platform::FileHandle>(slot);
}

void* WindowsFiles::HandleOf(platform::FileHandle handle) const {
  if (handle < 0 || std::size_t(handle) >= slots_.size()) return INVALID_HANDLE_VALUE;
  void* file = slots_[std::size_t(handle)].file;
  return file != nullptr ? file : INVALID_HANDLE_VALUE;
}

bool WindowsFiles::LetGoOf(const std::string& path) {
  bool held = false;
  for (Slot& slot : slots_) {
    if (!slot.in_use || slot.held_path != path || slot.file == nullptr) continue;
    CloseHandle(slot.file);
    slot.file = nullptr;
    held = true;
  }
  return held;
}

int WindowsFiles::Refused(const char* reason) {
  last_failure_ = reason;
  return platform::kAccessDenied;
}

int WindowsFiles::Failed(FileStep step) {
  return FailedWith(GetLastError(), step);
}

int WindowsFiles::FailedWith(uint32_t windows_error, FileStep step) {
  last_failure_ = SystemWords(windows_error);
  return WindowsRunErrorNumber(windows_error, step);
}

// Others may go on reading, writing and renaming the file meanwhile, as on
// Unix; a directory or device by the name is no file and answers 5. A
// rewrite opens the name itself: a link there answers 5.
int WindowsFiles::Open(const std::string& path, platform::OpenMode mode,
                       platform::FileHandle& handle) {
  const bool follow = mode == platform::OpenMode::kRead || mode == platform::OpenMode::kReadWrite;
  const bool read_only =
      mode == platform::OpenMode::kRead || mode == platform::OpenMode::kReadNamed;
  const DWORD access = read_only ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
  const HANDLE file =
      CreateFileW(Wide(path).c_str(), access, kShareAll, nullptr, OPEN_EXISTING,
                  FILE_ATTRIBUTE_NORMAL | (follow ? 0 : FILE_FLAG_OPEN_REPARSE_POINT), nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
      return follow ? FailedWith(ERROR_DIRECTORY, FileStep::kOpen)
                    : Refused("it is no regular file now");
    return FailedWith(error, FileStep::kOpen);
  }
  if (IsDiskFile(file, follow)) {
    handle = Give(file, mode == platform::OpenMode::kRewrite ? path : "");
    return 0;
  }
  CloseHandle(file);
  return Refused(follow ? "it is not a regular file" : "it is no regular file now");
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

// A handle a rename let go of is closed already.
int WindowsFiles::Close(platform::FileHandle handle) {
  const HANDLE file = HandleOf(handle);
  if (handle >= 0 && std::size_t(handle) < slots_.size()) slots_[std::size_t(handle)] = {};
  if (file == INVALID_HANDLE_VALUE) return 0;
  return CloseHandle(file) ? 0 : Failed(FileStep::kWrite);
}

int WindowsFiles::Identify(platform::FileHandle handle, platform::FileIdentity& identity) {
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(HandleOf(handle), &info)) return Failed(FileStep::kRead);
  identity = {info.dwVolumeSerialNumber, Joined(info.nFileIndexHigh, info.nFileIndexLow),
              Joined(info.nFileSizeHigh, info.nFileSizeLow), Nanoseconds(info.ftLastWriteTime),
              info.nNumberOfLinks};
  return 0;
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
  const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
    return 0;
  const HANDLE file = CreateFileW(Wide(path).c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  // A link to nothing: the new file goes where it points, which is unknown.
  if (file == INVALID_HANDLE_VALUE) return Failed(FileStep::kOpen);
  std::wstring final_path;
  const DWORD error = FinalPathOf(file, final_path);
  CloseHandle(file);
  if (error != ERROR_SUCCESS) return FailedWith(error, FileStep::kOpen);
  std::replace(final_path.begin(), final_path.end(), L'\\', L'/');
  target = Utf8Of(final_path);
  return 0;
}

int WindowsFiles::Inspect(const std::string& path, platform::FileFacts& facts) {
  facts = {};
  const HANDLE file = CreateFileW(Wide(path).c_str(), READ_CONTROL, kShareAll, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return 0;
    return FailedWith(error, FileStep::kOpen);
  }
  const int error = FactsOf(file, facts);
  CloseHandle(file);
  return error;
}

int WindowsFiles::InspectOpen(platform::FileHandle handle, platform::FileFacts& facts) {
  facts = {};
  return FactsOf(HandleOf(handle), facts);
}

int WindowsFiles::FactsOf(void* file, platform::FileFacts& facts) {
  BY_HANDLE_FILE_INFORMATION info;
  const bool known = GetFileInformationByHandle(file, &info);
  const DWORD error = GetLastError();
  const bool disk = GetFileType(file) == FILE_TYPE_DISK;
  facts.mine = known && OwnedByThisUser(file);
  if (!known) return FailedWith(error, FileStep::kOpen);
  facts.exists = true;
  facts.older_than_this_run = Nanoseconds(info.ftLastWriteTime) < started_ns_;
  const bool directory = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  facts.is_regular = disk && !directory;
  const bool read_only = (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
  // A directory's read-only attribute does not stop new files in it.
  facts.permissions = read_only && !directory ? kReadOnlyBits : kReadWriteBits;
  facts.writable = (facts.permissions & kAnyWrite) != 0;
  facts.links = info.nNumberOfLinks;
  // A process's current directory is held open without sharing its
  // deletion, so it is never removed, renamed or replaced while current:
  // `moved` stays false.
  return 0;
}

// The new file gets the access the directory passes on to new files; its
// handle may give it other access and owner (CopyAccess). Open without
// sharing, it cannot be removed by anyone while it is open, which holds it
// for this save; its own rename or removal lets go of it first.
int WindowsFiles::CreateNew(const std::string& path, platform::NewFileAccess,
                            platform::FileHandle& handle) {
  constexpr DWORD kAccess = GENERIC_READ | GENERIC_WRITE | WRITE_DAC | WRITE_OWNER;
  const HANDLE file = CreateFileW(Wide(path).c_str(), kAccess, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return Failed(FileStep::kOpen);
  handle = Give(file, path);
  return 0;
}

int WindowsFiles::SetOwner(platform::FileHandle, uint32_t, uint32_t) {
  return 0;
}

// Before anything is written, the old file's access and attributes, all or
// none: a new file without them would lose what they keep.
int WindowsFiles::CopyAccess(platform::FileHandle old, platform::FileHandle fresh) {
  DWORD error = GiveDescriptor(HandleOf(old), HandleOf(fresh));
  if (error == ERROR_SUCCESS) error = GiveAttributes(HandleOf(old), HandleOf(fresh));
  if (error == ERROR_SUCCESS) return 0;
  last_failure_ = SystemWords(error);
  return platform::kAccessDenied;
}

// Only the read-only attribute; times and the other attributes stay.
int WindowsFiles::SetPermissions(platform::FileHandle handle, uint32_t permissions) {
  FILE_BASIC_INFO now{};
  if (!GetFileInformationByHandleEx(HandleOf(handle), FileBasicInfo, &now, sizeof now))
    return Failed(FileStep::kOpen);
  FILE_BASIC_INFO basic{};
  basic.FileAttributes = WithReadOnly(now.FileAttributes, (permissions & kAnyWrite) == 0);
  return SetFileInformationByHandle(HandleOf(handle), FileBasicInfo, &basic, sizeof basic)
             ? 0
             : Failed(FileStep::kOpen);
}

// The new file takes the name in one step that reaches the disk. The
// rename through the new file's handle with POSIX semantics replaces a file
// another handle holds open (as the save holds the old one), and names the
// new name by the held directory's handle. Where the
// system or file system lacks it, MoveFileExW replaces, writing through;
// an open file cannot be replaced that way, so the old file is let go of
// first when this program holds it for a rewrite. The new file itself is
// let go of just before, as its open handle shares no deletion.
int WindowsFiles::Rename(const std::string& from, const std::string& to) {
  LetGoOf(from);
  const bool entry = InHeld(to);
  const DWORD error =
      RenameOverOpenFile(Wide(from), entry ? held_ : nullptr, entry ? BackslashedOf(to) : Wide(to));
  if (error == ERROR_SUCCESS) return 0;
  if (error != ERROR_INVALID_PARAMETER && error != ERROR_NOT_SUPPORTED &&
      error != ERROR_INVALID_FUNCTION)
    return FailedWith(error, FileStep::kWrite);
  constexpr DWORD kFlags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
  if (MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), kFlags)) return 0;
  const DWORD refused = GetLastError();
  if (refused != ERROR_ACCESS_DENIED && refused != ERROR_SHARING_VIOLATION)
    return FailedWith(refused, FileStep::kWrite);
  if (!LetGoOf(to)) return FailedWith(refused, FileStep::kWrite);
  return MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), kFlags) ? 0 : Failed(FileStep::kWrite);
}

int WindowsFiles::Remove(const std::string& path) {
  LetGoOf(path);
  return RemoveUnheld(path);
}

// Another save's new file is open without sharing: it cannot be removed.
int WindowsFiles::RemoveUnheld(const std::string& path) {
  return DeleteFileW(Wide(path).c_str()) ? 0 : Failed(FileStep::kOpen);
}

// A directory open without FILE_SHARE_DELETE cannot be renamed or removed
// by anyone until it is closed. Opened for listing, which counts as reading
// it for the sharing rules; passing through alone does not always.
int WindowsFiles::HoldDirectory(const std::string& directory) {
  const HANDLE held = CreateFileW(Wide(directory).c_str(), FILE_LIST_DIRECTORY | FILE_TRAVERSE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (held == INVALID_HANDLE_VALUE) return Failed(FileStep::kOpen);
  const bool current = directory == "." && (held_ == nullptr || held_current_);
  LetGoOfDirectory();
  held_ = held;
  held_current_ = current;
  return 0;
}

void WindowsFiles::LetGoOfDirectory() {
  if (held_ != nullptr) CloseHandle(held_);
  held_ = nullptr;
  held_current_ = false;
}

// The current directory held: its bare names stay bare, as a rename's new
// name must be a bare name or a full path. Another held directory's entries
// start at the path it has now, as its handle tells: a directory above it
// renamed, or a link on the way changed, since it was held leads nowhere
// else. Empty, so that the call fails, where that path cannot be told.
std::wstring WindowsFiles::Wide(const std::string& path) const {
  if (!InHeld(path)) return WideOf(path);
  std::wstring now;
  if (FinalPathOf(held_, now) != ERROR_SUCCESS) return {};
  return path == "." ? now : now + L'\\' + BackslashedOf(path);
}

bool WindowsFiles::InHeld(const std::string& path) const {
  const bool absolute =
      path.starts_with('/') || path.starts_with('\\') || (path.size() >= 2 && path[1] == ':');
  return held_ != nullptr && !held_current_ && !absolute;
}

// The rename wrote through already; Windows has no flush of a directory.
int WindowsFiles::SyncDirectory(const std::string&) {
  return 0;
}

}  // namespace zv::windows
