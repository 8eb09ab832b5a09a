/*
 * Keeps a disk in memory as a map from path to shared node, so two paths to one node are hard
 * links, and a removed file lives on while a handle has it open. Service calls that answer an
 * error number start in Begin, which logs them and applies armed kills and faults; only then do
 * they look up the path or handle. Failed notes the words that LastFailure gives beside the
 * number. The test controls skip Begin, so setting up a disk neither counts as calls nor sets off
 * a fault.
 */
#include "support/fake_files.h"

#include <algorithm>
#include <exception>

namespace zv::test {

namespace {
// Octal, the owner's write bit of a POSIX mode: 0644 has it, 0444 does not.
constexpr uint32_t kOwnerWrite = 0200;
constexpr uint32_t kRoot = 0;
constexpr int kNotFound = 2, kPathNotFound = 3, kTooManyOpen = 4, kAccessDenied = 5,
              kDiskFull = 101, kNotOpen = 103, kNotOpenForOutput = 105;

// What a POSIX system says for the failure a number stands for.
const char* ReasonFor(int error) {
  switch (error) {
    case kNotFound:
    case kPathNotFound:
      return "No such file or directory";
    case kTooManyOpen:
      return "Too many open files";
    case kAccessDenied:
      return "Permission denied";
    case kDiskFull:
      return "No space left on device";
    case kNotOpen:
    case kNotOpenForOutput:
      return "Bad file descriptor";
    default:
      return "Input/output error";
  }
}

// "d/a" gives "d", and a bare "a" gives ".", the current directory, which needs no node of its
// own.
std::string Parent(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}
}  // namespace

// The comparison uses the number this call would get: with three calls logged, KillAt(1) stores 4
// and the next call dies unlogged. The kill disarms itself, but killed_ stays set, so later calls
// fail and are not logged either.
int FakeFiles::Begin(const char* call) {
  if (calls_.size() + 1 == kill_at_) {
    kill_at_ = 0;
    killed_ = true;
    // Not from a destructor while a stop unwinds: dead all the same.
    if (std::uncaught_exceptions() == 0) throw Killed{};
  }
  // A killed program's calls, from clean-up on the way out, do nothing.
  if (killed_) return Failed(kNotOpen);
  // Logged before the comparison, so a faulted call counts too. With three calls logged,
  // FailCall(2, 101) stores call 5, and the second call from then answers 101.
  calls_.push_back(call);
  return calls_.size() == fault_.call ? Failed(fault_.error) : 0;
}

// The words stay until the next failure; a success does not clear them. They are mutable so that
// const helpers such as Resolve can report as well.
int FakeFiles::Failed(int error, const char* reason) const {
  last_failure_ = reason != nullptr ? reason : ReasonFor(error);
  return error;
}

// Null for a handle never given out or already closed; callers must test for it before they touch
// the file.
FakeFiles::OpenFile* FakeFiles::Find(platform::FileHandle handle) {
  const auto it = handles_.find(handle);
  return it == handles_.end() ? nullptr : &it->second;
}

// Numbers are not reused, so Identify tells a replacement from the file it replaced even when path
// and bytes match. The first contents count as allocated but take nothing from the LimitSpace
// budget.
std::shared_ptr<FakeFiles::Node> FakeFiles::NewNode(Kind kind, std::string bytes,
                                                    uint32_t permissions) {
  auto node = std::make_shared<Node>();
  node->number = next_number_++;
  Touch(*node);
  node->kind = kind;
  node->allocated = bytes.size();
  node->bytes = std::move(bytes);
  node->permissions = permissions;
  node->owner = user_;
  node->group = group_;
  return node;
}

// Handle numbers only go up, so a closed handle is not mistaken for a later one.
platform::FileHandle FakeFiles::Track(std::shared_ptr<Node> node, bool writable, bool holds) {
  handles_[next_handle_] = {std::move(node), 0, writable, holds};
  return next_handle_++;
}

// Counted from the paths each time rather than stored, so Remove and Rename have no counter to
// keep right. A file removed while open has 0.
uint32_t FakeFiles::LinksOf(const std::shared_ptr<Node>& node) const {
  return static_cast<uint32_t>(std::count_if(
      nodes_.begin(), nodes_.end(), [&](const auto& entry) { return entry.second == node; }));
}

// A handle from CreateNew holds its file until it is closed; one from Open does not.
bool FakeFiles::Held(const std::shared_ptr<Node>& node) const {
  return node->held_by_another_save ||
         std::any_of(handles_.begin(), handles_.end(), [&](const auto& entry) {
           return entry.second.holds && entry.second.node == node;
         });
}

// Takes disk space for the node to hold size bytes; false when it is not
// there.
bool FakeFiles::Grow(Node& node, std::size_t size) {
  // Only the excess costs space: growing from 10 allocated bytes to 14 takes 4. Without LimitSpace
  // there is no bound.
  if (size <= node.allocated) return true;
  if (space_) {
    if (size - node.allocated > *space_) return false;
    *space_ -= size - node.allocated;
  }
  node.allocated = size;
  return true;
}

int FakeFiles::Open(const std::string& given, platform::OpenMode mode,
                    platform::FileHandle& handle) {
  if (const int fault = Begin("Open")) return fault;
  const std::string path = Within(given);
  if (open_error_ != 0) return Failed(open_error_);
  std::string target;
  // These two modes look at the name itself, so a link there is refused below; the other modes
  // open what the link leads to.
  if (mode == platform::OpenMode::kRewrite || mode == platform::OpenMode::kReadNamed) {
    target = path;
  } else if (const int error = Resolve(path, target)) {
    return error;
  }
  const auto node = nodes_.find(target);
  if (node == nodes_.end()) return Failed(kNotFound);
  if (node->second->kind == Kind::kLink) return Failed(kAccessDenied, "it is no regular file now");
  if (node->second->kind == Kind::kDirectory) return Failed(kAccessDenied, "Is a directory");
  if (node->second->kind != Kind::kFile) return Failed(kAccessDenied, "it is not a regular file");
  const bool writable =
      mode == platform::OpenMode::kReadWrite || mode == platform::OpenMode::kRewrite;
  // The bit matters only at this point: a handle already open for writing stays writable if
  // SetPermissions later drops it.
  if (writable && (node->second->permissions & kOwnerWrite) == 0) return Failed(kAccessDenied);
  handle = Track(node->second, writable);
  return 0;
}

int FakeFiles::Read(platform::FileHandle handle, uint8_t* buffer, std::size_t size,
                    std::size_t& got) {
  if (const int fault = Begin("Read")) return fault;
  OpenFile* file = Find(handle);
  if (file == nullptr) return Failed(kNotOpen);
  if (read_error_ != 0) return Failed(read_error_);
  const std::string& bytes = file->node->bytes;
  // The inner min keeps the unsigned subtraction from wrapping. With 10 bytes and position 8,
  // asking for 5 gets 2; at the end got is 0 and the call still succeeds.
  got = std::min(size, bytes.size() - std::min(bytes.size(), file->position));
  std::copy_n(bytes.data() + file->position, got, buffer);
  file->position += got;
  return 0;
}

int FakeFiles::Write(platform::FileHandle handle, const uint8_t* bytes, std::size_t size) {
  if (const int fault = Begin("Write")) return fault;
  OpenFile* file = Find(handle);
  if (file == nullptr || !file->writable) return Failed(kNotOpenForOutput);
  Node& node = *file->node;
  std::size_t room = size;
  if (!Grow(node, file->position + size)) {
    // As much as the disk still holds.
    const std::size_t limit = node.allocated + *space_;
    // Grow fails only under a limit, so space_ holds a value here. With 10 bytes allocated, 4
    // free, position 8 and 10 to write, limit is 14 and room is 6: those 6 are written, and the
    // call still answers kDiskFull.
    room = limit > file->position ? std::min(size, limit - file->position) : 0;
    Grow(node, file->position + room);
  }
  // A position beyond the end, as after a Truncate, gets zero bytes in the gap; replace would
  // throw if it started past the end.
  if (node.bytes.size() < file->position) node.bytes.resize(file->position);
  node.bytes.replace(file->position, room, reinterpret_cast<const char*>(bytes), room);
  file->position += room;
  Touch(node);
  return room < size ? Failed(kDiskFull) : 0;
}

int FakeFiles::Sync(platform::FileHandle handle) {
  if (const int fault = Begin("Sync")) return fault;
  if (Find(handle) == nullptr) return Failed(kNotOpen);
  // Writes reach the node at once, so a sync has nothing to move and only reports the armed error.
  return sync_error_ != 0 ? Failed(sync_error_) : 0;
}

int FakeFiles::Close(platform::FileHandle handle) {
  if (const int fault = Begin("Close")) {
    handles_.erase(handle);  // a failing close still lets go of the file
    return fault;
  }
  // The handle goes before the armed error is answered, so OpenHandles falls even when the close
  // fails, and a second close gives kNotOpen.
  if (handles_.erase(handle) == 0) return Failed(kNotOpen);
  return close_error_ != 0 ? Failed(close_error_) : 0;
}

int FakeFiles::Identify(platform::FileHandle handle, platform::FileIdentity& identity) {
  if (const int fault = Begin("Identify")) return fault;
  OpenFile* file = Find(handle);
  if (file == nullptr) return Failed(kNotOpen);
  const Node& node = *file->node;
  // The modified tick rises with each Write, Truncate and Rewrite, so a change in place shows even
  // when the size stays the same.
  identity = {1, node.number, node.bytes.size(), node.modified, LinksOf(file->node)};
  return 0;
}

int FakeFiles::Rewind(platform::FileHandle handle) {
  if (const int fault = Begin("Rewind")) return fault;
  OpenFile* file = Find(handle);
  if (file == nullptr) return Failed(kNotOpen);
  file->position = 0;
  return 0;
}

int FakeFiles::Reserve(platform::FileHandle handle, std::size_t size) {
  if (const int fault = Begin("Reserve")) return fault;
  OpenFile* file = Find(handle);
  if (file == nullptr || !file->writable) return Failed(kNotOpenForOutput);
  // Takes the space but leaves the contents and their size alone, so later writes within the
  // reserved size cannot run out of disk.
  return Grow(*file->node, size) ? 0 : kDiskFull;
}

int FakeFiles::Truncate(platform::FileHandle handle, std::size_t size) {
  if (const int fault = Begin("Truncate")) return fault;
  OpenFile* file = Find(handle);
  if (file == nullptr || !file->writable) return Failed(kNotOpenForOutput);
  // Cutting keeps the allocation, so writing those bytes again takes no space. The handle's
  // position stays too; Rewind is what moves it to the start.
  file->node->bytes.resize(size);
  Touch(*file->node);
  return 0;
}

// Follows links as Resolve does, but checks who owns them at each step. A missing end name can
// still succeed, with target naming the file that would be created.
int FakeFiles::ResolveLinks(const std::string& path, std::string& target) {
  if (const int fault = Begin("ResolveLinks")) return fault;
  target = path;
  const Node* last_link = nullptr;
  // A chain of 39 links resolves, because the last pass finds the file; 40 links, or a loop, use
  // up the passes and fail.
  for (int hops = 0; hops < 40; ++hops) {
    const auto node = nodes_.find(target);
    // last_link is null on the first pass, so a path that is simply missing is accepted; only a
    // dangling link can be refused here.
    if (node == nodes_.end() && last_link != nullptr && last_link->owner != user_)
      return Failed(kAccessDenied, "it is a link to a missing file, owned by another user");
    if (node == nodes_.end() || node->second->kind != Kind::kLink) return 0;
    // In a shared directory a link must belong to the user or to the directory's owner. For user
    // 1000 in a directory of user 0, links owned by 1000 or 0 are followed and one owned by 1001
    // is refused.
    const auto shared = shared_.find(Parent(target));
    if (shared != shared_.end() && node->second->owner != user_ &&
        node->second->owner != shared->second)
      return Failed(kAccessDenied, "it is a link owned by another user in a shared directory");
    last_link = node->second.get();
    const std::string& next = last_link->bytes;
    // A relative target starts from the link's own directory: d/a pointing to b gives d/b. An
    // absolute target, or a link in the current directory, is used as it stands.
    target = next.starts_with('/') || Parent(target) == "." ? next : Parent(target) + "/" + next;
  }
  return Failed(kPathNotFound, "Too many levels of symbolic links");
}

// Open's own lookup: it logs no call and checks no owners. A missing end name answers 0, and Open
// reports it when it looks for the node.
int FakeFiles::Resolve(const std::string& path, std::string& target) const {
  target = path;
  for (int hops = 0; hops < 40; ++hops) {
    const auto node = nodes_.find(target);
    if (node == nodes_.end() || node->second->kind != Kind::kLink) return 0;
    const std::string& next = node->second->bytes;
    target = next.starts_with('/') || Parent(target) == "." ? next : Parent(target) + "/" + next;
  }
  return Failed(kPathNotFound, "Too many levels of symbolic links");
}

// Links are not followed: one exists but is not regular. A missing path also answers 0, so callers
// must judge by the facts and not by the result.
int FakeFiles::Inspect(const std::string& given, platform::FileFacts& facts) {
  if (const int fault = Begin("Inspect")) return fault;
  const std::string path = Within(given);
  facts = {};
  const auto found = nodes_.find(path);
  if (path == "." || (found != nodes_.end() && found->second->kind == Kind::kDirectory)) {
    facts.exists = true;
    facts.writable = protected_.count(path) == 0;
    facts.moved = path == "." && current_moved_;
    facts.links = 2;  // its name and its own "."
    facts.permissions = shared_.count(path) != 0 ? 01777 : 0755;
    return 0;
  }
  if (found == nodes_.end()) return 0;
  facts = FactsOf(found->second);
  // A link or device is reported as not writable whatever its bits say.
  facts.writable = facts.is_regular && (found->second->permissions & kOwnerWrite) != 0;
  return 0;
}

int FakeFiles::InspectOpen(platform::FileHandle handle, platform::FileFacts& facts) {
  if (const int fault = Begin("InspectOpen")) return fault;
  const OpenFile* file = Find(handle);
  if (file == nullptr) return Failed(kNotOpen);
  facts = FactsOf(file->node);
  // Comes from how the handle was opened, so a read-only handle on a 0644 file is not writable.
  facts.writable = file->writable;
  return 0;
}

// Ownership is compared with the current user, so RunAs changes the answer for files that already
// exist. Callers fill in writable themselves.
platform::FileFacts FakeFiles::FactsOf(const std::shared_ptr<Node>& node) const {
  platform::FileFacts facts;
  facts.exists = true;
  facts.is_regular = node->kind == Kind::kFile;
  facts.permissions = node->permissions;
  facts.owner = node->owner;
  facts.group = node->group;
  facts.links = LinksOf(node);
  facts.has_access_list = node->has_access_list;
  facts.mine = node->owner == user_;
  facts.older_than_this_run = !node->made_this_run;
  return facts;
}

int FakeFiles::CreateNew(const std::string& given, platform::NewFileAccess access,
                         platform::FileHandle& handle) {
  if (const int fault = Begin("CreateNew")) return fault;
  const std::string path = Within(given);
  if (open_error_ != 0) return Failed(open_error_);
  const std::string parent = Parent(path);
  if (parent != "." && nodes_.count(parent) == 0) return Failed(kPathNotFound);
  if (protected_.count(parent) != 0) return Failed(kAccessDenied);
  // The path is not resolved, so a link counts as existing even when its target is missing.
  if (nodes_.count(path) != 0) return Failed(kAccessDenied, "File exists");
  const uint32_t bits = access == platform::NewFileAccess::kOwnerOnly ? 0600 : 0644;
  nodes_[path] = NewNode(Kind::kFile, "", bits);
  nodes_[path]->made_this_run = true;
  // Writable whatever the bits, and holding: RemoveUnheld refuses the file until this handle
  // closes.
  handle = Track(nodes_[path], true, true);
  return 0;
}

// Root gives any owner; other users keep a file their own, in their group.
int FakeFiles::SetOwner(platform::FileHandle handle, uint32_t owner, uint32_t group) {
  if (const int fault = Begin("SetOwner")) return fault;
  OpenFile* file = Find(handle);
  if (file == nullptr) return Failed(kNotOpen);
  Node& node = *file->node;
  // User 1000 in group 1000 may set 1000 and 1000 on their own file, but another owner or group is
  // refused.
  const bool allowed = user_ == kRoot || (node.owner == user_ && owner == user_ && group == group_);
  if (!allowed) return Failed(kAccessDenied);
  node.owner = owner;
  node.group = group;
  return 0;
}

int FakeFiles::CopyAccess(platform::FileHandle old, platform::FileHandle fresh) {
  if (const int fault = Begin("CopyAccess")) return fault;
  return Find(old) == nullptr || Find(fresh) == nullptr ? Failed(kNotOpen) : 0;
}

int FakeFiles::SetPermissions(platform::FileHandle handle, uint32_t permissions) {
  if (const int fault = Begin("SetPermissions")) return fault;
  OpenFile* file = Find(handle);
  if (file == nullptr) return Failed(kNotOpen);
  file->node->permissions = permissions;
  return 0;
}

int FakeFiles::Rename(const std::string& given_from, const std::string& given_to) {
  if (const int fault = Begin("Rename")) return fault;
  const std::string from = Within(given_from), to = Within(given_to);
  if (rename_error_ != 0) return Failed(rename_error_);
  const auto node = nodes_.find(from);
  if (node == nodes_.end()) return Failed(kNotFound);
  if (protected_.count(Parent(from)) != 0 || protected_.count(Parent(to)) != 0)
    return Failed(kAccessDenied);
  const auto existing = nodes_.find(to);
  if (existing != nodes_.end() && existing->second->kind == Kind::kDirectory)
    return Failed(kAccessDenied, "Is a directory");
  // The pointer is copied before the erase, which could otherwise destroy the node. Erasing before
  // storing also keeps the file when both names are equal. A file replaced at the new name loses
  // only that name; open handles and hard links keep it.
  std::shared_ptr<Node> moved = node->second;
  nodes_.erase(node);
  nodes_[to] = std::move(moved);
  return 0;
}

// Takes away one name, and for a link the link itself. The parent directory's protection decides,
// not the file's permissions.
int FakeFiles::Remove(const std::string& given) {
  if (const int fault = Begin("Remove")) return fault;
  const std::string path = Within(given);
  if (protected_.count(Parent(path)) != 0) return Failed(kAccessDenied);
  return nodes_.erase(path) == 0 ? Failed(kNotFound) : 0;
}

int FakeFiles::RemoveUnheld(const std::string& given) {
  if (const int fault = Begin("RemoveUnheld")) return fault;
  const std::string path = Within(given);
  if (protected_.count(Parent(path)) != 0) return Failed(kAccessDenied);
  const auto node = nodes_.find(path);
  if (node == nodes_.end()) return Failed(kNotFound);
  // Compares nodes, not paths, so a hold also shows through another hard link.
  if (Held(node->second)) return Failed(kAccessDenied, "another save holds it");
  nodes_.erase(node);
  return 0;
}

int FakeFiles::SyncDirectory(const std::string&) {
  if (const int fault = Begin("SyncDirectory")) return fault;
  return sync_directory_error_ != 0 ? Failed(sync_directory_error_) : 0;
}

// The path is taken within the directory already held, so holding a and then b ends at a/b. A
// failed call keeps the earlier hold.
int FakeFiles::HoldDirectory(const std::string& directory) {
  if (const int fault = Begin("HoldDirectory")) return fault;
  const std::string path = Within(directory);
  const auto found = nodes_.find(path);
  if (path != "." && (found == nodes_.end() || found->second->kind != Kind::kDirectory))
    return Failed(kPathNotFound);
  held_ = path;
  return 0;
}

// With saves held, a.txt becomes saves/a.txt and "." becomes saves; absolute paths pass unchanged.
std::string FakeFiles::Within(const std::string& path) const {
  if (held_.empty() || held_ == "." || path.starts_with('/')) return path;
  return path == "." ? held_ : held_ + "/" + path;
}

void FakeFiles::AddFile(const std::string& path, const std::string& bytes, uint32_t permissions) {
  nodes_[path] = NewNode(Kind::kFile, bytes, permissions);
}

// Keeps the node, so open handles see the new bytes and Identify gives the same number; AddFile on
// that path would make a new node. The path must exist, or at throws.
void FakeFiles::Rewrite(const std::string& path, const std::string& bytes) {
  Node& node = *nodes_.at(path);
  node.bytes = bytes;
  Touch(node);
}

void FakeFiles::AddDirectory(const std::string& path) {
  nodes_[path] = NewNode(Kind::kDirectory, "", 0755);
}

void FakeFiles::AddLink(const std::string& path, const std::string& target) {
  nodes_[path] = NewNode(Kind::kLink, target, 0777);
}

// Shares the node, so a change through one name shows through the other and both report the same
// link count.
void FakeFiles::AddHardLink(const std::string& path, const std::string& existing) {
  nodes_[path] = nodes_.at(existing);
}

void FakeFiles::AddDevice(const std::string& path) {
  nodes_[path] = NewNode(Kind::kDevice, "", 0666);
}

void FakeFiles::SetOwnerOf(const std::string& path, uint32_t owner, uint32_t group) {
  nodes_.at(path)->owner = owner;
  nodes_.at(path)->group = group;
}

void FakeFiles::GiveAccessList(const std::string& path) {
  nodes_.at(path)->has_access_list = true;
}

void FakeFiles::HoldAsAnotherSave(const std::string& path) {
  nodes_.at(path)->held_by_another_save = true;
}

// Does not follow links. Nothing comes back for a link, directory, device or missing path, while
// an empty file gives an empty string.
std::optional<std::string> FakeFiles::Contents(const std::string& path) const {
  const auto node = nodes_.find(path);
  if (node == nodes_.end() || node->second->kind != Kind::kFile) return std::nullopt;
  return node->second->bytes;
}

uint32_t FakeFiles::Permissions(const std::string& path) const {
  const auto node = nodes_.find(path);
  return node == nodes_.end() ? 0 : node->second->permissions;
}

// A missing path gives 0, which is also root's number, so a test for root must know the path
// exists.
uint32_t FakeFiles::OwnerOf(const std::string& path) const {
  const auto node = nodes_.find(path);
  return node == nodes_.end() ? 0 : node->second->owner;
}

// Sorted by path, as the map keeps them, with directories, links and devices included.
std::vector<std::string> FakeFiles::Paths() const {
  std::vector<std::string> paths;
  for (const auto& [path, node] : nodes_) paths.push_back(path);
  return paths;
}

}  // namespace zv::test
