#include "app/file_replacement.h"

#include "app/disk_identity.h"
#include "app/plain_lines.h"
#include "platform/halt.h"
#include "platform/paths.h"

namespace zv {

namespace {

constexpr int kMaxNameTries = 100;
constexpr uint32_t kAnyWrite = 0222;
// Sticky, and writable by everyone.
constexpr uint32_t kShared = 01002;
// The most of the old file a rewrite in place keeps in memory to put back.
constexpr std::size_t kMaxKeptForRewrite = 1 << 20;

// Stops with the error of a step that failed, saying why; the old file
// still stands.
void StopIf(int error, const std::string& reason, const std::string& name,
            platform::SourceSite where = platform::SourceSite::Current()) {
  if (error != 0) platform::RunError(error, CannotWrite(name, reason), where);
}

// The first failure of a save and why, taken from the file services right
// after the call that failed, before any clean-up.
struct SaveFailure {
  int error = 0;
  std::string reason;

  // Keeps the first failure; answers whether all went well so far.
  bool Note(platform::FileServices& files, int result) {
    if (result != 0 && error == 0) {
      error = result;
      reason = files.LastFailure();
    }
    return error == 0;
  }
};

// The old file, open from the look to the end of the save; let go of when
// the save stops or the rename replaced it. Its close cannot undo anything:
// nothing was written through it. Every path that does not stop closes it
// itself, so the destructor closes it only on the way out of a stop.
class HeldFile {
 public:
  explicit HeldFile(platform::FileServices& files) : files_(files) {}
  ~HeldFile() { Close(); }
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;

  int Open(const std::string& path) {
    const int error = files_.Open(path, platform::OpenMode::kRewrite, handle_);
    open_ = error == 0;
    return error;
  }
  platform::FileHandle handle() const { return handle_; }
  void Close() {
    if (open_) static_cast<void>(files_.Close(Release()));
  }
  // For a rewrite that closes it itself.
  platform::FileHandle Release() {
    open_ = false;
    return handle_;
  }

 private:
  platform::FileServices& files_;
  platform::FileHandle handle_ = 0;
  bool open_ = false;
};

// The directory of the file, held from the look to the end of the save: the
// new file, the rename and the sync reach the directory the old file was
// looked at in, whatever is renamed or made at its path meanwhile.
class HeldDirectory {
 public:
  HeldDirectory(platform::FileServices& files, const std::string& name,
                const std::string& directory)
      : files_(files) {
    const int held = files_.HoldDirectory(directory);
    StopIf(held, files_.LastFailure(), name);
  }
  ~HeldDirectory() { files_.LetGoOfDirectory(); }
  HeldDirectory(const HeldDirectory&) = delete;
  HeldDirectory& operator=(const HeldDirectory&) = delete;

 private:
  platform::FileServices& files_;
};

// Why this user may not replace what is there.
const char* RefusalOf(const platform::FileFacts& facts) {
  if (!facts.is_regular) return "it is not a regular file";
  return (facts.permissions & kAnyWrite) == 0 ? "the file is read-only" : "Permission denied";
}

const uint8_t* BytesOf(const std::string& text) {
  return reinterpret_cast<const uint8_t*>(text.data());
}

// What the held directory is now. Stops where it was removed (a link count
// of 0), or where the one the program started in was renamed or replaced
// since: the door would not find a save made there.
platform::FileFacts DirectoryStillThere(platform::FileServices& files, const std::string& name) {
  platform::FileFacts facts;
  const int inspected = files.Inspect(".", facts);
  StopIf(inspected, files.LastFailure(), name);
  if (facts.exists && facts.links == 0)
    platform::RunError(platform::kPathNotFound, DirectoryRemoved(name));
  if (facts.moved) platform::RunError(platform::kPathNotFound, DirectoryMoved(name));
  return facts;
}

// A file with other names, in a directory where anyone may make names,
// while the system lets anyone name any file: another user may have made
// this name for a file elsewhere that they could not write themselves.
bool MayBePlanted(platform::FileServices& files, const platform::FileFacts& directory,
                  const platform::FileIdentity& file) {
  return file.links > 1 && (directory.permissions & kShared) == kShared &&
         !files.HardLinksProtected();
}

bool TakesNewFiles(platform::FileServices& files) {
  platform::FileFacts facts;
  return files.Inspect(".", facts) == 0 && facts.exists && facts.writable;
}

// What an earlier run of this program left when it was stopped part way: a
// plain file of this user's with one name, untouched since before this run.
// Another run's file in the making is held by that run, which RemoveUnheld
// respects; another user's is theirs.
bool IsOurLeftover(const platform::FileFacts& facts) {
  return facts.is_regular && facts.links == 1 && facts.mine && facts.older_than_this_run;
}

// A new file beside the target, in the held directory: target.new, or
// .new1, .new2 ... past names that are taken (another saver's new file,
// another user's). Our own leftover is removed and its name used. A name
// refused while nothing is there was another saver's, renamed since, unless
// the directory takes no new files. Answers the last failure when none
// could be made.
int CreateBeside(platform::FileServices& files, const std::string& target,
                 platform::NewFileAccess access, platform::FileHandle& handle, std::string& fresh) {
  int error = 0;
  for (int attempt = 0, suffix = 0; attempt < kMaxNameTries; ++attempt) {
    fresh = target + ".new" + (suffix == 0 ? "" : std::to_string(suffix));
    error = files.CreateNew(fresh, access, handle);
    if (error == 0) return 0;
    platform::FileFacts facts;
    if (files.Inspect(fresh, facts) != 0) break;
    if (facts.exists) {
      if (!IsOurLeftover(facts) || files.RemoveUnheld(fresh) != 0) ++suffix;
    } else if (error != platform::kAccessDenied || !TakesNewFiles(files)) {
      break;
    }
  }
  return error;
}

constexpr char kTooLargeInPlace[] =
    "it is larger than 1 MiB and can only be rewritten in place, which could not be undone";
constexpr char kMaybePlanted[] = "it has other hard links in a shared directory";

// A new file that is not to be used: removed while its handle still holds
// it, so that no other save takes its name up meanwhile, then let go of.
void Discard(platform::FileServices& files, platform::FileHandle handle, const std::string& fresh) {
  static_cast<void>(files.Remove(fresh));
  static_cast<void>(files.Close(handle));
}

// False, with nothing changed, when the new file cannot be what the old one
// is: the directory refuses new files, or the owner or the rest of the old
// file's access cannot be given. The target is a name in the held
// directory; `held` is the old file, open.
//
// The new file stays open, and so held, until it is renamed or removed. It
// is given the old file's owner and mode bits only once its contents are on
// the disk, right before the rename: a save stopped before then leaves a
// file of this user's, a leftover the next save removes, and only the last
// two calls leave one of another user's, which no save may take for its own.
// `written` is what the new file is when it takes the name.
bool ReplaceByRename(platform::FileServices& files, const std::string& name,
                     const std::string& target, const platform::FileFacts& old,
                     platform::FileHandle held, const std::string& bytes,
                     platform::FileIdentity& written) {
  platform::FileHandle handle;
  std::string fresh;
  const auto access =
      old.exists ? platform::NewFileAccess::kOwnerOnly : platform::NewFileAccess::kDefault;
  const int create_error = CreateBeside(files, target, access, handle, fresh);
  if (create_error == platform::kAccessDenied && old.exists) return false;
  StopIf(create_error, files.LastFailure(), name);
  if (old.exists && files.CopyAccess(held, handle) != 0) {
    Discard(files, handle, fresh);
    return false;
  }
  SaveFailure failure;
  failure.Note(files, files.Write(handle, BytesOf(bytes), bytes.size()));
  if (failure.error == 0) failure.Note(files, files.Sync(handle));
  // Owner and mode bits are no part of it.
  if (failure.error == 0) failure.Note(files, files.Identify(handle, written));
  if (failure.error == 0 && old.exists && files.SetOwner(handle, old.owner, old.group) != 0) {
    Discard(files, handle, fresh);
    return false;
  }
  // After the owner: a change of owner may clear the set-user and set-group bits.
  if (failure.error == 0 && old.exists)
    failure.Note(files, files.SetPermissions(handle, old.permissions));
  if (failure.error == 0) failure.Note(files, files.Rename(fresh, target));
  if (failure.error != 0) {
    // The first failure is the one reported; the new file goes if it can.
    Discard(files, handle, fresh);
    StopIf(failure.error, failure.reason, name);
  }
  // The new contents have the name by now: a failing close says so.
  if (const int error = files.Close(handle))
    platform::RunError(error, CannotFinish(name, files.LastFailure()));
  if (const int error = files.SyncDirectory("."))
    platform::RunError(error, SavedUnsynced(name, files.LastFailure()));
  return true;
}

// The open file becomes exactly these bytes, on the disk.
int Overwrite(platform::FileServices& files, platform::FileHandle handle,
              const std::string& bytes) {
  int error = files.Rewind(handle);
  if (error == 0) error = files.Write(handle, BytesOf(bytes), bytes.size());
  if (error == 0) error = files.Truncate(handle, bytes.size());
  if (error == 0) error = files.Sync(handle);
  return error;
}

// The old bytes are in memory; room for the new ones is reserved, then they
// go over the old in one write and the length is cut. The order keeps every
// state the file passes through readable as the old settings or the new:
// before the write it is the old file; after it, the new nine lines, then
// maybe a tail of old bytes, which the reader stops before; after the cut,
// the new file. A failure puts the old bytes back. Only when that fails too,
// or the close fails after the new bytes reached the disk, is the file not
// the old one. `now` is what the file is with the new bytes.
void RewriteInPlace(platform::FileServices& files, const std::string& name,
                    platform::FileHandle handle, const std::string& old, const std::string& bytes,
                    platform::FileIdentity& now) {
  SaveFailure failure;
  bool unchanged = true;
  if (failure.Note(files, files.Reserve(handle, bytes.size())) &&
      (!failure.Note(files, Overwrite(files, handle, bytes)) ||
       !failure.Note(files, files.Identify(handle, now))))
    unchanged = Overwrite(files, handle, old) == 0;
  const bool written = failure.error == 0;
  failure.Note(files, files.Close(handle));
  if (failure.error == 0) return;
  if (unchanged && !written) StopIf(failure.error, failure.reason, name);
  platform::RunError(failure.error, CannotFinish(name, failure.reason));
}

// Opens what is there now, in the held directory, and sees what it is:
// nothing, or a file whose bytes are kept for a rewrite in place and whose
// facts (owner, mode, links, access list) a new file must keep. Known by
// the open handle alone, so a name swapped since the first look lends
// nothing. Nothing is written.
DiskIdentity LookAgain(platform::FileServices& files, const std::string& name,
                       const std::string& target, HeldFile& held, std::string& old,
                       platform::FileFacts& facts) {
  DiskIdentity now;
  now.target = target;
  facts = {};
  const int opened = held.Open(platform::NameOf(target));
  if (opened == platform::kFileNotFound) return now;
  StopIf(opened, files.LastFailure(), name);
  const int inspected = files.InspectOpen(held.handle(), facts);
  StopIf(inspected, files.LastFailure(), name);
  const int seen = IdentifyOpen(files, held.handle(), now, old, kMaxKeptForRewrite);
  StopIf(seen, files.LastFailure(), name);
  return now;
}

// What a save wrote: the next save goes over it without a word, and over
// nothing else.
DiskIdentity Written(const std::string& target, const platform::FileIdentity& file,
                     const std::string& bytes) {
  return {true, target, file, DigestOf(bytes)};
}

}  // namespace

bool ReplaceFile(platform::FileServices& files, const std::string& name, const std::string& bytes,
                 DiskIdentity& expected) {
  std::string target;
  const int resolved = files.ResolveLinks(name, target);
  StopIf(resolved, files.LastFailure(), name);
  platform::FileFacts first_look;
  const int inspected = files.Inspect(target, first_look);
  StopIf(inspected, files.LastFailure(), name);
  if (first_look.exists && (!first_look.is_regular || !first_look.writable))
    platform::RunError(platform::kAccessDenied, CannotWrite(name, RefusalOf(first_look)));
  // From here on the target is a name in its held directory. Declared
  // before the held file, so that it is let go of after it.
  const HeldDirectory directory(files, name, platform::DirectoryOf(target));
  const std::string entry = platform::NameOf(target);
  HeldFile held(files);
  std::string old;
  platform::FileFacts facts;
  const DiskIdentity now = LookAgain(files, name, target, held, old, facts);
  // A removed directory is said to be gone, not to hold a changed file.
  const platform::FileFacts directory_now = DirectoryStillThere(files, name);
  if (Compare(expected, now) == DiskState::kChanged) {
    expected = now;
    held.Close();
    return false;
  }
  // No other name, no access list. A link count of 0 is a file another
  // saver's rename unlinked while it was looked at: the name now holds a
  // file of its own.
  const bool rename_keeps_it = !facts.exists || (facts.links <= 1 && !facts.has_access_list);
  platform::FileIdentity written;
  if (rename_keeps_it &&
      ReplaceByRename(files, name, entry, facts, held.handle(), bytes, written)) {
    held.Close();
    expected = Written(target, written, bytes);
    return true;
  }
  if (old.size() < expected.file.size)
    platform::RunError(platform::kAccessDenied, CannotWrite(name, kTooLargeInPlace));
  // What the held file's names are, not the name's look before it: that is
  // what a rewrite writes through.
  if (MayBePlanted(files, directory_now, now.file))
    platform::RunError(platform::kAccessDenied, CannotWrite(name, kMaybePlanted));
  RewriteInPlace(files, name, held.Release(), old, bytes, written);
  expected = Written(target, written, bytes);
  return true;
}

}  // namespace zv
