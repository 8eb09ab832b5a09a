/*
 * Makes the settings file's directory current and answers the file's name within it, or a message
 * when that fails. EnterPlace chooses by what the path is on disk: InDirectory adds the standard
 * name, AsFile splits the last part off. After a change of directory a relative path no longer
 * leads to the file, so FilePlace carries the bare name beside the longer text.
 */
#include "app/file_place.h"

#include <filesystem>
#include <system_error>

#include "app/config_file.h"
#include "app/program_flow.h"

namespace zv {

namespace fs = std::filesystem;

namespace {

std::string CannotEnter(const std::string& directory, const std::string& reason) {
  return "zorvcfg: cannot change into '" + directory + "': " + reason;
}

// A name in the current directory that is ZORVANE.CFG in another case,
// while ZORVANE.CFG itself is not there.
std::string OtherCase() {
  std::error_code error;
  // The link itself is looked at, so a ZORVANE.CFG whose target is missing still counts as there.
  if (fs::exists(fs::symlink_status(kConfigFileName, error))) return "";
  for (const fs::directory_entry& entry : fs::directory_iterator(".", error)) {
    const std::string name = entry.path().filename().string();
    if (UpperText(name) == kConfigFileName) return name;
  }
  return "";
}

std::variant<FilePlace, std::string> InDirectory(const std::string& directory,
                                                 DirectoryChange change) {
  const std::string failure = change(directory);
  if (!failure.empty()) return CannotEnter(directory, failure);
  // OtherCase searches ".", so it gives the right answer only after the change of directory.
  return FilePlace{kConfigFileName, (fs::path(directory) / kConfigFileName).string(), OtherCase()};
}

// The file's directory made current; its name is the last part.
std::variant<FilePlace, std::string> AsFile(const std::string& path, DirectoryChange change) {
  const fs::path file(path);
  const std::string name = file.filename().string();
  // A path ending in a slash has an empty last part and is refused here, before the directory
  // changes.
  if (name.empty() || name == "." || name == "..") return "zorvcfg: '" + path + "' names no file";
  // "conf/my.cfg" gives "conf", while a bare "my.cfg" has no parent and stays in ".".
  const std::string directory = file.has_parent_path() ? file.parent_path().string() : ".";
  const std::string failure = change(directory);
  if (!failure.empty()) return CannotEnter(directory, failure);
  return FilePlace{name, path, ""};
}

}  // namespace

std::variant<FilePlace, std::string> EnterPlace(const std::optional<std::string>& given,
                                                bool may_be_new, DirectoryChange change) {
  if (!given) return FilePlace{kConfigFileName, kConfigFileName, OtherCase()};
  std::error_code error;
  const fs::file_status status = fs::status(*given, error);
  if (fs::is_directory(status)) return InDirectory(*given, change);
  if (fs::is_regular_file(status)) return AsFile(*given, change);
  if (fs::exists(status))
    return "zorvcfg: '" + *given + "' is neither a directory nor a regular file";
  if (may_be_new && status.type() == fs::file_type::not_found) return AsFile(*given, change);
  // A path that cannot be found or looked at is tried as a directory, so that the failing change
  // supplies the reason.
  return InDirectory(*given, change);
}

}  // namespace zv
