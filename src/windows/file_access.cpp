#include "windows/file_access.h"

#include <aclapi.h>
#include <sddl.h>

namespace zv::windows {
namespace {

constexpr SECURITY_INFORMATION kKept =
    OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
constexpr DWORD kGiven = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                         FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
// Nothing a new file would lose: the archive attribute marks a change, which
// the new file is.
constexpr DWORD kPlain = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NORMAL;

// The owner, group and DACL with the DACL's control flags, as text to
// compare; empty where it cannot be told.
std::wstring TextOf(PSECURITY_DESCRIPTOR descriptor) {
  wchar_t* text = nullptr;
  if (!ConvertSecurityDescriptorToStringSecurityDescriptorW(descriptor, SDDL_REVISION_1, kKept,
                                                            &text, nullptr))
    return {};
  std::wstring kept = text;
  LocalFree(text);
  return kept;
}

std::wstring TextOfFile(HANDLE file) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetSecurityInfo(file, SE_FILE_OBJECT, kKept, nullptr, nullptr, nullptr, nullptr,
                      &descriptor) != ERROR_SUCCESS)
    return {};
  std::wstring text = TextOf(descriptor);
  LocalFree(descriptor);
  return text;
}

}  // namespace

// Set as it is, not through the inheritance rules: the new file is in the
// same directory, so the inherited entries the old one has are its own too.
// Another owner than this user needs a privilege this program does not
// take; the call refuses it.
DWORD GiveDescriptor(HANDLE old, HANDLE fresh) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  const DWORD read =
      GetSecurityInfo(old, SE_FILE_OBJECT, kKept, nullptr, nullptr, nullptr, nullptr, &descriptor);
  if (read != ERROR_SUCCESS) return read;
  const std::wstring wanted = TextOf(descriptor);
  const bool given = SetKernelObjectSecurity(fresh, kKept, descriptor);
  const DWORD error = GetLastError();
  LocalFree(descriptor);
  if (!given) return error;
  return !wanted.empty() && TextOfFile(fresh) == wanted ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

DWORD GiveAttributes(HANDLE old, HANDLE fresh) {
  FILE_BASIC_INFO basic{};
  if (!GetFileInformationByHandleEx(old, FileBasicInfo, &basic, sizeof basic))
    return GetLastError();
  if ((basic.FileAttributes & ~(kGiven | kPlain)) != 0) return ERROR_NOT_SUPPORTED;
  FILE_BASIC_INFO given{};
  given.FileAttributes = (basic.FileAttributes & kGiven) | FILE_ATTRIBUTE_ARCHIVE;
  return SetFileInformationByHandle(fresh, FileBasicInfo, &given, sizeof given) ? ERROR_SUCCESS
                                                                                : GetLastError();
}

DWORD WithReadOnly(DWORD attributes, bool read_only) {
  const DWORD kept = attributes & ~(FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_NORMAL);
  const DWORD result = kept | (read_only ? FILE_ATTRIBUTE_READONLY : 0);
  return result != 0 ? result : FILE_ATTRIBUTE_NORMAL;
}

}  // namespace zv::windows
