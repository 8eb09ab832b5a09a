#pragma once
// Where the command line's DIRECTORY or FILE puts ZORVANE.CFG: its
// directory is made current and the file is then a plain name in it.
#include <optional>
#include <string>
#include <variant>

namespace zv {

struct FilePlace {
  // The plain name in the directory now current.
  std::string name;
  // The file by the path given, for messages.
  std::string shown;
  // For a DIRECTORY without ZORVANE.CFG: a name in it that differs from
  // ZORVANE.CFG only in case; empty when there is none.
  std::string other_case;
};

// Makes the directory current: empty, or why it could not.
using DirectoryChange = std::string (*)(const std::string& directory);

// None: ZORVANE.CFG here. A directory: ZORVANE.CFG in it. Any other
// regular file: that file. With `may_be_new`, a path that does not exist
// yet in an existing directory: a new file of that name. Otherwise the
// one line for standard error on why not.
std::variant<FilePlace, std::string> EnterPlace(const std::optional<std::string>& given,
                                                bool may_be_new, DirectoryChange change);

}  // namespace zv
