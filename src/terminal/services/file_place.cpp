/*
 * Settles which configuration file is meant and, when a path is given, makes its directory the
 * process's current one, so the bare name then reaches the file. EnterPlace sorts the path by stat
 * into a directory, a regular file or a new file; failures come back as a message. Relative paths
 * resolve differently after a successful call.
 */
#include "terminal/services/file_place.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

namespace zv::terminal {

namespace {

constexpr char kPlainName[] = "ZORVANE.CFG";

std::string CannotEnter(const std::string& directory) {
  return "zorvcfg: cannot change into '" + directory + "': " + std::strerror(errno);
}

bool SameInAnyCase(const char* name) {
  std::size_t i = 0;
  for (; name[i] != '\0' && kPlainName[i] != '\0'; ++i) {
    if (std::toupper(static_cast<unsigned char>(name[i])) != kPlainName[i]) return false;
  }
  // Both must end together: "zorvane.cf" stops at the final G and does not match.
  return name[i] == kPlainName[i];
}

// A name in the current directory that is ZORVANE.CFG in another case.
std::string OtherCase() {
  struct stat facts;
  // lstat counts a dangling link under the exact name as present.
  if (::lstat(kPlainName, &facts) == 0 || errno != ENOENT) return "";
  DIR* directory = ::opendir(".");
  if (directory == nullptr) return "";
  std::string found;
  while (const dirent* entry = ::readdir(directory)) {
    // With several matches, the last one readdir returns is kept.
    if (SameInAnyCase(entry->d_name)) found = entry->d_name;
  }
  ::closedir(directory);
  return found;
}

std::variant<FilePlace, std::string> InDirectory(const std::string& directory) {
  if (::chdir(directory.c_str()) != 0) return CannotEnter(directory);
  const std::string shown = directory.ends_with('/') ? directory : directory + "/";
  return FilePlace{kPlainName, shown + kPlainName, OtherCase()};
}

// The file's directory made current; the name after the last "/".
std::variant<FilePlace, std::string> AsFile(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // For "/a.cfg" the slash is at 0, and the part before it would be empty.
  const std::string directory = slash == std::string::npos ? "."
                                : slash == 0               ? "/"
                                                           : path.substr(0, slash);
  if (name.empty() || name == "." || name == "..") return CannotEnter(path);
  if (::chdir(directory.c_str()) != 0) return CannotEnter(directory);
  return FilePlace{name, path, ""};
}

}  // namespace

std::variant<FilePlace, std::string> EnterPlace(const std::optional<std::string>& given,
                                                bool may_be_new) {
  if (!given) return FilePlace{kPlainName, kPlainName, OtherCase()};
  struct stat facts;
  if (::stat(given->c_str(), &facts) == 0) {
    if (S_ISDIR(facts.st_mode)) return InDirectory(*given);
    if (S_ISREG(facts.st_mode)) return AsFile(*given);
    return "zorvcfg: '" + *given + "' is neither a directory nor a regular file";
  }
  // ENOENT can also mean a missing parent directory; the chdir in AsFile then fails and reports
  // it.
  if (errno == ENOENT && may_be_new) return AsFile(*given);
  return CannotEnter(*given);
}

}  // namespace zv::terminal
