/*
 * Compares the owner SID in the file's security descriptor with the user SID in the process token.
 */
#include "windows/file_owner.h"

#include <aclapi.h>

namespace zv::windows {
namespace {

bool IsThisUser(PSID owner) {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
  // TOKEN_USER holds only a pointer to the SID, which is written behind it, so the buffer has room
  // for the longest one.
  alignas(TOKEN_USER) unsigned char buffer[sizeof(TOKEN_USER) + SECURITY_MAX_SID_SIZE];
  DWORD size = 0;
  const bool known = GetTokenInformation(token, TokenUser, buffer, sizeof buffer, &size);
  CloseHandle(token);
  return known && EqualSid(owner, reinterpret_cast<TOKEN_USER*>(buffer)->User.Sid);
}

}  // namespace

bool OwnedByThisUser(HANDLE file) {
  PSID owner = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetSecurityInfo(file, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr,
                      nullptr, &descriptor) != ERROR_SUCCESS)
    return false;
  const bool mine = owner != nullptr && IsThisUser(owner);
  // Freed only after the comparison, as owner points into the descriptor.
  LocalFree(descriptor);
  return mine;
}

}  // namespace zv::windows
