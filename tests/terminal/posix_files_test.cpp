#include "terminal/services/posix_files.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <utility>

#include "app/config_file.h"
#include "app/file_replacement.h"
#include "support/halt_of.h"
#include "terminal/services/errno_numbers.h"

namespace zv::terminal {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct stat StatusOf(const fs::path& path) {
  struct stat status {};
  EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
  return status;
}

bool IsRoot() {
  return ::geteuid() == 0;
}

// Runs the action in a child process and answers its exit code, or -1 when
// it did not exit (a signal ended it). As an ordinary user the child runs as
// nobody when the test runs as root, who may write anything.
template <typename Action>
int InChild(Action action, bool as_ordinary_user) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (as_ordinary_user && IsRoot() &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kNoGroup) != 0 || ::setuid(kNobody) != 0))
      ::_exit(99);
    ::_exit(action());
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

class PosixReplacement : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zorvcfg-files-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
    cfg_ = dir_ / "ZORVANE.CFG";
  }
  void TearDown() override {
    for (const auto& entry : fs::recursive_directory_iterator(dir_))
      if (entry.is_directory() && !entry.is_symlink()) fs::permissions(entry, fs::perms(0755));
    fs::remove_all(dir_);
  }

  void Write(const fs::path& path, const std::string& bytes, fs::perms perms) {
    std::ofstream(path, std::ios::binary) << bytes;
    fs::permissions(path, perms);
  }
  // A save over whatever is there now: a save refused as a change on disk
  // (another saver's, in between) is made again over what it found.
  int Replace(const fs::path& path, const std::string& bytes) {
    DiskIdentity seen;
    static_cast<void>(LookAt(files_, path.string(), seen));
    return test::ExitCodeOf([&] {
      int tries = 0;
      while (!ReplaceFile(files_, path.string(), bytes, seen)) ASSERT_LT(++tries, 1000);
    });
  }
  std::size_t Entries(const fs::path& directory) const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(directory), fs::directory_iterator()));
  }

  PosixFiles files_;
  fs::path dir_, cfg_;
};

TEST_F(PosixReplacement, ReplacesKeepingPermissionBits) {
  Write(cfg_, "OLD\r\n", fs::perms(0640));
  EXPECT_EQ(Replace(cfg_, "NEW\r\n"), 0);
  EXPECT_EQ(Slurp(cfg_), "NEW\r\n");
  EXPECT_EQ(fs::status(cfg_).permissions(), fs::perms(0640));
  EXPECT_EQ(Entries(dir_), 1u);
}

TEST_F(PosixReplacement, ReplacesTheTargetOfALink) {
  fs::create_directory(dir_ / "door");
  const fs::path real = dir_ / "door" / "zorvane.cfg";
  Write(real, "OLD\r\n", fs::perms(0600));
  fs::create_symlink("door/zorvane.cfg", cfg_);
  EXPECT_EQ(Replace(cfg_, "NEW\r\n"), 0);
  EXPECT_TRUE(fs::is_symlink(cfg_));
  EXPECT_EQ(Slurp(real), "NEW\r\n");
  EXPECT_EQ(fs::status(real).permissions(), fs::perms(0600));
}

TEST_F(PosixReplacement, DirectoryOfThatNameStopsWith5) {
  fs::create_directory(cfg_);
  EXPECT_EQ(Replace(cfg_, "NEW\r\n"), 5);
  EXPECT_TRUE(fs::is_directory(cfg_));
  EXPECT_EQ(Entries(dir_), 1u);
}

TEST_F(PosixReplacement, ReadOnlyFileStopsWith5ForAnOrdinaryUser) {
  Write(cfg_, "OLD\r\n", fs::perms(0444));
  fs::permissions(dir_, fs::perms(0777));
  EXPECT_EQ(InChild([&] { return Replace(cfg_, "NEW\r\n"); }, true), 5);
  EXPECT_EQ(Slurp(cfg_), "OLD\r\n");
  EXPECT_EQ(Entries(dir_), 1u);
}

TEST_F(PosixReplacement, HardLinkedNamesStayInStep) {
  Write(cfg_, "OLD\r\n", fs::perms(0640));
  const fs::path other = dir_ / "door.cfg";
  fs::create_hard_link(cfg_, other);
  const ino_t inode = StatusOf(cfg_).st_ino;
  EXPECT_EQ(Replace(cfg_, "NEW CONTENTS\r\n"), 0);
  EXPECT_EQ(Slurp(cfg_), "NEW CONTENTS\r\n");
  EXPECT_EQ(Slurp(other), "NEW CONTENTS\r\n");
  EXPECT_EQ(StatusOf(cfg_).st_ino, inode);
  EXPECT_EQ(StatusOf(other).st_nlink, 2u);
  EXPECT_EQ(Replace(other, "N\r\n"), 0) << "shorter, from the other name";
  EXPECT_EQ(Slurp(cfg_), "N\r\n");
  EXPECT_EQ(Entries(dir_), 2u);
}

TEST_F(PosixReplacement, WritableFileInAnUnwritableDirectorySavesInPlace) {
  fs::permissions(dir_, fs::perms(0755));
  const fs::path locked = dir_ / "locked";
  fs::create_directory(locked);
  const fs::path cfg = locked / "ZORVANE.CFG";
  Write(cfg, "OLD OLD OLD\r\n", fs::perms(0666));
  fs::permissions(locked, fs::perms(0555));
  const ino_t inode = StatusOf(cfg).st_ino;
  EXPECT_EQ(InChild([&] { return Replace(cfg, "NEW\r\n"); }, true), 0);
  EXPECT_EQ(Slurp(cfg), "NEW\r\n");
  EXPECT_EQ(StatusOf(cfg).st_ino, inode);
  EXPECT_EQ(fs::status(cfg).permissions(), fs::perms(0666));
  EXPECT_EQ(Entries(locked), 1u);
}

TEST_F(PosixReplacement, RootSavingAnotherUsersFileKeepsItsOwnerAndGroup) {
  if (!IsRoot()) GTEST_SKIP() << "needs root: only root can own a file for another user";
  Write(cfg_, "OLD\r\n", fs::perms(0640));
  ASSERT_EQ(::chown(cfg_.c_str(), kNobody, kNoGroup), 0);
  EXPECT_EQ(Replace(cfg_, "NEW\r\n"), 0);
  const struct stat status = StatusOf(cfg_);
  EXPECT_EQ(status.st_uid, kNobody);
  EXPECT_EQ(status.st_gid, kNoGroup);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(Slurp(cfg_), "NEW\r\n");
  EXPECT_EQ(Entries(dir_), 1u);
}

TEST_F(PosixReplacement, AnOrdinaryUserSavingAnotherUsersFileRewritesItInPlace) {
  if (!IsRoot()) GTEST_SKIP() << "needs root: to make a file of another user's";
  fs::permissions(dir_, fs::perms(0777));
  Write(cfg_, "OLD\r\n", fs::perms(0666));
  const ino_t inode = StatusOf(cfg_).st_ino;
  EXPECT_EQ(InChild([&] { return Replace(cfg_, "NEW\r\n"); }, true), 0);
  EXPECT_EQ(Slurp(cfg_), "NEW\r\n");
  const struct stat status = StatusOf(cfg_);
  EXPECT_EQ(status.st_ino, inode);
  EXPECT_EQ(status.st_uid, 0u);
  EXPECT_EQ(status.st_gid, 0u);
  EXPECT_EQ(Entries(dir_), 1u) << "the unused new file is gone";
}

// An access list granting user nobody read access, in the kernel's form.
std::string AccessListForNobody() {
  const uint32_t version = 2;
  const struct Entry {
    uint16_t tag, perm;
    uint32_t id;
  } entries[] = {
      {0x01, 6, ~0u}, {0x02, 4, kNobody}, {0x04, 4, ~0u}, {0x10, 4, ~0u}, {0x20, 4, ~0u}};
  std::string blob(reinterpret_cast<const char*>(&version), sizeof version);
  for (const Entry& e : entries) {
    blob.append(reinterpret_cast<const char*>(&e.tag), 2);
    blob.append(reinterpret_cast<const char*>(&e.perm), 2);
    blob.append(reinterpret_cast<const char*>(&e.id), 4);
  }
  return blob;
}

TEST_F(PosixReplacement, AnAccessListStays) {
  Write(cfg_, "OLD\r\n", fs::perms(0640));
  const std::string acl = AccessListForNobody();
  if (::setxattr(cfg_.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
    GTEST_SKIP() << "this file system keeps no access lists: " << std::strerror(errno);
  const ino_t inode = StatusOf(cfg_).st_ino;
  EXPECT_EQ(Replace(cfg_, "NEW\r\n"), 0);
  EXPECT_EQ(Slurp(cfg_), "NEW\r\n");
  EXPECT_EQ(StatusOf(cfg_).st_ino, inode);
  EXPECT_GT(::getxattr(cfg_.c_str(), "system.posix_acl_access", nullptr, 0), 0);
}

// A FIFO, a device, a socket, or a link to one, is no configuration file:
// loading it gives the defaults without waiting, saving stops with 5 and
// leaves it what it was.
TEST_F(PosixReplacement, WhatIsNoRegularFileIsNotOpenedNorReplaced) {
  const struct {
    const char* what;
    void (*make)(const fs::path& cfg);
    bool (*still)(const fs::path& cfg);
  } cases[] = {
      {"FIFO", [](const fs::path& cfg) { ASSERT_EQ(::mkfifo(cfg.c_str(), 0666), 0); },
       [](const fs::path& cfg) { return fs::is_fifo(fs::symlink_status(cfg)); }},
      {"link to a FIFO",
       [](const fs::path& cfg) {
         ASSERT_EQ(::mkfifo((cfg.string() + ".fifo").c_str(), 0666), 0);
         fs::create_symlink(cfg.filename().string() + ".fifo", cfg);
       },
       [](const fs::path& cfg) { return fs::is_fifo(cfg) && fs::is_symlink(cfg); }},
      {"link to /dev/null", [](const fs::path& cfg) { fs::create_symlink("/dev/null", cfg); },
       [](const fs::path& cfg) {
         return fs::is_symlink(cfg) && fs::is_character_file(fs::symlink_status("/dev/null"));
       }},
      {"unix socket",
       [](const fs::path& cfg) {
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         ASSERT_LT(cfg.string().size(), sizeof address.sun_path);
         std::strcpy(address.sun_path, cfg.c_str());
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         ASSERT_GE(fd, 0);
         ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
         ::close(fd);
       },
       [](const fs::path& cfg) { return fs::is_socket(fs::symlink_status(cfg)); }},
  };
  for (const auto& c : cases) {
    c.make(cfg_);
    const std::size_t entries = Entries(dir_);
    // A load that waits is ended by the alarm and counts as not exiting.
    const int loaded = InChild(
        [&] {
          ::alarm(5);
          const ConfigFileBinding binding(files_, cfg_.string());
          Config.Rounds = 99;
          const int code = test::ExitCodeOf([] { LoadConfig(); });
          return code != 0 ? code : Config == ConfigRecord{} ? 0 : 1;
        },
        false);
    EXPECT_EQ(loaded, 0) << c.what << ": the defaults, at once";
    EXPECT_EQ(Replace(cfg_, "NEW\r\n"), 5) << c.what;
    EXPECT_TRUE(c.still(cfg_)) << c.what;
    EXPECT_EQ(Entries(dir_), entries) << c.what;
    for (const auto& entry : fs::directory_iterator(dir_)) fs::remove(entry);
  }
}

// A small file system of its own, full: both ways of saving stop with 101
// and leave the old file. Mounting needs root.
TEST_F(PosixReplacement, AFullFileSystemStopsWith101AndKeepsTheOldFile) {
  const fs::path disk = dir_ / "disk";
  fs::create_directory(disk);
  if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "cannot mount a small tmpfs (needs root): " << std::strerror(errno);
  struct Unmount {
    const fs::path& at;
    ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
  } unmount{disk};

  const std::string old = "OLD\r\n";
  const fs::path renamed = disk / "ZORVANE.CFG", in_place = disk / "LINKED.CFG";
  Write(renamed, old, fs::perms(0644));
  Write(in_place, old, fs::perms(0644));
  fs::create_hard_link(in_place, disk / "OTHER.CFG");
  {
    std::ofstream filler(disk / "filler", std::ios::binary);
    const std::string block(4096, 'F');
    while (filler.write(block.data(), block.size())) {
    }
  }
  const std::string bigger(16384, 'N');
  EXPECT_EQ(Replace(renamed, bigger), 101);
  EXPECT_EQ(Replace(in_place, bigger), 101);
  EXPECT_EQ(Slurp(renamed), old);
  EXPECT_EQ(Slurp(in_place), old);
  EXPECT_EQ(Entries(disk), 4u) << "no stray file";
}

// Two savers and a reader at once: by rename each read finds the old file
// or one saver's file whole.
TEST_F(PosixReplacement, ReadersSeeTheOldFileOrANewOneWhole) {
  const std::string old(6000, 'O'), first(9000, 'A'), second(7000, 'B');
  Write(cfg_, old, fs::perms(0644));
  constexpr int kSaves = 100;
  pid_t savers[2];
  for (int i = 0; i < 2; ++i) {
    savers[i] = ::fork();
    ASSERT_GE(savers[i], 0);
    if (savers[i] == 0) {
      for (int save = 0; save < kSaves; ++save)
        if (const int code = Replace(cfg_, i == 0 ? first : second)) ::_exit(code);
      ::_exit(0);
    }
  }
  int reads = 0, mixed = 0, running = 2;
  while (running > 0) {
    platform::FileHandle handle;
    ASSERT_EQ(files_.Open(cfg_.string(), platform::OpenMode::kRead, handle), 0);
    std::string seen;
    uint8_t chunk[1024];
    std::size_t got = 0;
    do {
      ASSERT_EQ(files_.Read(handle, chunk, sizeof chunk, got), 0);
      seen.append(reinterpret_cast<const char*>(chunk), got);
    } while (got > 0);
    ASSERT_EQ(files_.Close(handle), 0);
    ++reads;
    if (seen != old && seen != first && seen != second) ++mixed;
    for (pid_t& saver : savers) {
      int status = 0;
      if (saver > 0 && ::waitpid(saver, &status, WNOHANG) == saver) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
        saver = 0;
        --running;
      }
    }
  }
  EXPECT_EQ(mixed, 0) << "of " << reads << " reads";
  const std::string last = Slurp(cfg_);
  EXPECT_TRUE(last == first || last == second);
  EXPECT_EQ(Entries(dir_), 1u);
}

// A user with no account, for files of another user's.
constexpr uid_t kOtherUser = 4242;

// A file modified long before this program started.
void MakeOld(const fs::path& path) {
  const struct timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
}

// Root edits in a sticky directory everyone may write; the door's user swaps
// the file for a link to a file of root's while the editor is open. The save
// is refused and the link's target untouched.
TEST_F(PosixReplacement, ALinkSwappedInBySomeoneElseInASharedDirectoryIsNotFollowed) {
  if (!IsRoot()) GTEST_SKIP() << "needs root: to own files for another user";
  fs::permissions(dir_, fs::perms(01777));
  const fs::path secret = dir_ / "secret";
  Write(secret, "ROOT ONLY\n", fs::perms(0600));
  Write(cfg_, "OLD\r\n", fs::perms(0644));
  ASSERT_EQ(::chown(cfg_.c_str(), kOtherUser, kOtherUser), 0);
  DiskIdentity seen;
  ASSERT_EQ(LookAt(files_, cfg_.string(), seen), 0);
  fs::remove(cfg_);
  fs::create_symlink(secret, cfg_);
  ASSERT_EQ(::lchown(cfg_.c_str(), kOtherUser, kOtherUser), 0);
  const platform::ProgramHalt halt =
      test::HaltOf([&] { static_cast<void>(ReplaceFile(files_, cfg_.string(), "NEW\r\n", seen)); });
  EXPECT_EQ(halt.ExitCode(), 5);
  EXPECT_EQ(halt.Detail(), "cannot write " + cfg_.string() +
                               ": it is a link owned by another user in a shared directory; the "
                               "file on disk is unchanged");
  EXPECT_EQ(Slurp(secret), "ROOT ONLY\n");
  EXPECT_TRUE(fs::is_symlink(cfg_));
  EXPECT_EQ(Entries(dir_), 2u);
}

TEST_F(PosixReplacement, ALinkToNothingOfAnotherUsersCreatesNothing) {
  if (!IsRoot()) GTEST_SKIP() << "needs root: to own a link for another user";
  const fs::path missing = dir_ / "made-by-root";
  fs::create_symlink(missing, cfg_);
  ASSERT_EQ(::lchown(cfg_.c_str(), kOtherUser, kOtherUser), 0);
  EXPECT_EQ(Replace(cfg_, "NEW\r\n"), 5);
  EXPECT_FALSE(fs::exists(fs::symlink_status(missing)));
  EXPECT_EQ(Entries(dir_), 1u);
}

// A link to a file of root's that another user put in a shared directory
// is not read either: the defaults, and --check names why.
TEST_F(PosixReplacement, ALoadDoesNotReadThroughALinkASaveWouldRefuse) {
  if (!IsRoot()) GTEST_SKIP() << "needs root: to own a link for another user";
  fs::permissions(dir_, fs::perms(01777));
  const fs::path secret = dir_ / "secret";
  Write(secret, "ROOT ONLY\r\n", fs::perms(0600));
  fs::create_symlink(secret, cfg_);
  ASSERT_EQ(::lchown(cfg_.c_str(), kOtherUser, kOtherUser), 0);
  const ConfigFileBinding binding(files_, cfg_.string());
  Config.Rounds = 99;
  bool read = true;
  EXPECT_EQ(test::ExitCodeOf([&] { read = LoadConfig(); }), 0);
  EXPECT_FALSE(read);
  EXPECT_EQ(Config, ConfigRecord{});
  EXPECT_EQ(files_.LastFailure(), "it is a link owned by another user in a shared directory");
}

// The file services with, for Inspect alone, another file by the name: a
// link to it swapped in for that call and out again.
class LentName : public PosixFiles {
 public:
  LentName(fs::path name, fs::path lent) : name_(std::move(name)), lent_(std::move(lent)) {}
  int Inspect(const std::string& path, platform::FileFacts& facts) override {
    if (path != name_.string()) return PosixFiles::Inspect(path, facts);
    const fs::path aside = name_.string() + ".aside";
    fs::rename(name_, aside);
    fs::create_symlink(lent_, name_);
    const int result = PosixFiles::Inspect(path, facts);
    fs::remove(name_);
    fs::rename(aside, name_);
    return result;
  }

 private:
  fs::path name_, lent_;
};

// The new file gets the owner and mode of the file the save holds open,
// not of one the name showed for a moment before.
TEST_F(PosixReplacement, ANameSwappedForAMomentLendsTheNewFileNothing) {
  const fs::path lent = dir_ / "set-user";
  Write(lent, "ROOT\n", fs::perms(04755));
  Write(cfg_, "OLD\r\n", fs::perms(0644));
  const uid_t owner = IsRoot() ? kOtherUser : ::geteuid();
  if (IsRoot()) {
    ASSERT_EQ(::chown(cfg_.c_str(), kOtherUser, kOtherUser), 0);
  }
  LentName files(cfg_, lent);
  DiskIdentity seen;
  ASSERT_EQ(LookAt(files, cfg_.string(), seen), 0);
  bool saved = false;
  EXPECT_EQ(test::ExitCodeOf([&] { saved = ReplaceFile(files, cfg_.string(), "NEW\r\n", seen); }),
            0);
  EXPECT_TRUE(saved);
  EXPECT_EQ(Slurp(cfg_), "NEW\r\n");
  EXPECT_EQ(StatusOf(cfg_).st_mode & 07777, 0644u);
  EXPECT_EQ(StatusOf(cfg_).st_uid, owner);
}

// Another process's change between the look and the save: the first save
// writes nothing, the second overwrites it. Over both ways of saving.
TEST_F(PosixReplacement, AnotherWritersChangeIsOverwrittenOnlyByTheSecondSave) {
  const struct {
    const char* what;
    bool file_at_first;
    void (*change)(const fs::path& cfg);
  } cases[] = {
      {"rewritten in place", true,
       [](const fs::path& cfg) { std::ofstream(cfg, std::ios::binary) << "THEIRS\r\n"; }},
      {"replaced by rename", true,
       [](const fs::path& cfg) {
         std::ofstream(cfg.string() + ".tmp", std::ios::binary) << "THEIRS\r\n";
         fs::rename(cfg.string() + ".tmp", cfg);
       }},
      {"appeared", false,
       [](const fs::path& cfg) { std::ofstream(cfg, std::ios::binary) << "THEIRS\r\n"; }},
      {"vanished", true, [](const fs::path& cfg) { fs::remove(cfg); }},
  };
  for (const auto& c : cases) {
    for (const bool in_place : {false, true}) {
      if (in_place && !c.file_at_first) continue;
      const std::string what = std::string(c.what) + (in_place ? ", in place" : ", by rename");
      for (const auto& entry : fs::directory_iterator(dir_)) fs::remove(entry);
      if (c.file_at_first) Write(cfg_, "OLD\r\n", fs::perms(0644));
      if (in_place) fs::create_hard_link(cfg_, dir_ / "door.cfg");
      DiskIdentity seen;
      ASSERT_EQ(LookAt(files_, cfg_.string(), seen), 0) << what;
      c.change(cfg_);
      const bool there = fs::exists(cfg_);
      const std::string before = there ? Slurp(cfg_) : "";
      bool saved = true;
      EXPECT_EQ(
          test::ExitCodeOf([&] { saved = ReplaceFile(files_, cfg_.string(), "NEW\r\n", seen); }), 0)
          << what;
      EXPECT_FALSE(saved) << what;
      EXPECT_EQ(fs::exists(cfg_), there) << what;
      EXPECT_EQ(there ? Slurp(cfg_) : "", before) << what << ": nothing written";
      EXPECT_EQ(
          test::ExitCodeOf([&] { saved = ReplaceFile(files_, cfg_.string(), "NEW\r\n", seen); }), 0)
          << what;
      EXPECT_TRUE(saved) << what;
      EXPECT_EQ(Slurp(cfg_), "NEW\r\n") << what;
    }
  }
}

// The door's directory removed, or renamed with a new one made at its old
// path, while the editor is open there: the save says so and writes
// nothing. A file gone is a change on disk first; the save again stops.
TEST_F(PosixReplacement, ADirectoryRemovedOrReplacedIsToldSo) {
  const fs::path door = dir_ / "door", moved = dir_ / "door.old";
  const struct {
    const char* what;
    void (*change)(const fs::path& door, const fs::path& moved);
    const char* words;
  } cases[] = {
      {"removed", [](const fs::path& d, const fs::path&) { fs::remove_all(d); },
       "its directory was removed; nothing was saved"},
      {"replaced",
       [](const fs::path& d, const fs::path& m) {
         fs::rename(d, m);
         fs::create_directory(d);
       },
       "its directory was moved or replaced since it was read; nothing was saved"},
  };
  for (const auto& c : cases) {
    fs::create_directory(door);
    Write(door / "ZORVANE.CFG", "OLD\r\n", fs::perms(0644));
    const int result = InChild(
        [&] {
          if (::chdir(door.c_str()) != 0) return 90;
          PosixFiles files;
          DiskIdentity seen;
          if (LookAt(files, "ZORVANE.CFG", seen) != 0) return 91;
          c.change(door, moved);
          // The first save says so: the file is gone with its directory, not changed.
          const platform::ProgramHalt halt = test::HaltOf(
              [&] { static_cast<void>(ReplaceFile(files, "ZORVANE.CFG", "NEW\r\n", seen)); });
          return halt.Detail() == std::string("cannot write ZORVANE.CFG: ") + c.words ? 0 : 92;
        },
        false);
    EXPECT_EQ(result, 0) << c.what;
    if (fs::exists(moved)) {
      EXPECT_EQ(Slurp(moved / "ZORVANE.CFG"), "OLD\r\n");
      EXPECT_EQ(Entries(door), 0u);
    }
    fs::remove_all(door);
    fs::remove_all(moved);
  }
}

// The real file services with something done to the disk just before one
// kind of call, once: another process acting between the save's check and
// its writing.
class MeddledFiles : public PosixFiles {
 public:
  enum class Before { kCreateNew, kRename, kOpen, kHold };
  MeddledFiles(Before before, std::function<void()> meddle)
      : before_(before), meddle_(std::move(meddle)) {}

  int CreateNew(const std::string& path, platform::NewFileAccess access,
                platform::FileHandle& handle) override {
    if (before_ == Before::kCreateNew) Meddle();
    return PosixFiles::CreateNew(path, access, handle);
  }
  int Rename(const std::string& from, const std::string& to) override {
    if (before_ == Before::kRename) Meddle();
    return PosixFiles::Rename(from, to);
  }
  int Open(const std::string& path, platform::OpenMode mode,
           platform::FileHandle& handle) override {
    if (before_ == Before::kOpen) Meddle();
    return PosixFiles::Open(path, mode, handle);
  }
  int HoldDirectory(const std::string& directory) override {
    if (before_ == Before::kHold) Meddle();
    return PosixFiles::HoldDirectory(directory);
  }

 private:
  void Meddle() {
    if (meddle_) std::exchange(meddle_, nullptr)();
  }
  Before before_;
  std::function<void()> meddle_;
};

// ZORVANE.CFG is a link into another directory, which is renamed away and
// another made at its path after the save checked the file: the new file
// and the rename stay in the directory checked, beside the file that was
// read, and nothing goes into the new one.
TEST_F(PosixReplacement, ADirectorySwappedAfterTheCheckDoesNotRedirectTheSave) {
  const fs::path door = dir_ / "door", moved = dir_ / "door.old";
  for (const auto before : {MeddledFiles::Before::kCreateNew, MeddledFiles::Before::kRename}) {
    const int when = static_cast<int>(before);
    fs::create_directory(door);
    Write(door / "zorvane.cfg", "OLD\r\n", fs::perms(0644));
    fs::create_symlink("door/zorvane.cfg", cfg_);
    MeddledFiles files(before, [&] {
      fs::rename(door, moved);
      fs::create_directory(door);
    });
    DiskIdentity seen;
    ASSERT_EQ(LookAt(files, cfg_.string(), seen), 0) << when;
    bool saved = false;
    EXPECT_EQ(test::ExitCodeOf([&] { saved = ReplaceFile(files, cfg_.string(), "NEW\r\n", seen); }),
              0)
        << when;
    EXPECT_TRUE(saved) << when;
    EXPECT_EQ(Slurp(moved / "zorvane.cfg"), "NEW\r\n") << when;
    EXPECT_EQ(Entries(moved), 1u) << when;
    EXPECT_EQ(Entries(door), 0u) << when;
    fs::remove_all(door);
    fs::remove_all(moved);
    fs::remove(cfg_);
  }
}

// No file at the look; another writer makes one just before the save holds
// the directory: the save is refused as a change, and the file stays.
TEST_F(PosixReplacement, AFileMadeJustBeforeTheSaveLooksAgainIsAChange) {
  MeddledFiles files(MeddledFiles::Before::kHold,
                     [&] { Write(cfg_, "OTHER\r\n", fs::perms(0644)); });
  DiskIdentity seen;
  ASSERT_EQ(LookAt(files, cfg_.string(), seen), 0);
  ASSERT_FALSE(seen.exists);
  bool saved = true;
  EXPECT_EQ(test::ExitCodeOf([&] { saved = ReplaceFile(files, cfg_.string(), "NEW\r\n", seen); }),
            0);
  EXPECT_FALSE(saved);
  EXPECT_EQ(Slurp(cfg_), "OTHER\r\n");
  EXPECT_EQ(Entries(dir_), 1u);
}

// A link of ours into a directory that is not there: path not found, and
// nothing made.
TEST_F(PosixReplacement, ALinkIntoAMissingDirectoryStopsWith3) {
  fs::create_symlink("gone/zorvane.cfg", cfg_);
  EXPECT_EQ(Replace(cfg_, "NEW\r\n"), 3);
  EXPECT_EQ(Entries(dir_), 1u);
}

// A ZORVANE.CFG.new an earlier run of ours left is removed and its name
// used; another user's stays and the next name is taken.
TEST_F(PosixReplacement, OnlyOurOwnLeftoverNewFileIsRemoved) {
  if (!IsRoot()) GTEST_SKIP() << "needs root: to own a file for another user";
  const fs::path leftover = dir_ / "ZORVANE.CFG.new";
  for (const bool ours : {true, false}) {
    for (const auto& entry : fs::directory_iterator(dir_)) fs::remove(entry);
    Write(cfg_, "OLD\r\n", fs::perms(0644));
    Write(leftover, "LEFTOVER", fs::perms(0600));
    const uid_t owner = ours ? ::geteuid() : kOtherUser;
    ASSERT_EQ(::chown(leftover.c_str(), owner, owner), 0);
    MakeOld(leftover);
    EXPECT_EQ(Replace(cfg_, "NEW\r\n"), 0) << ours;
    EXPECT_EQ(Slurp(cfg_), "NEW\r\n") << ours;
    EXPECT_EQ(fs::exists(leftover), !ours) << ours;
    EXPECT_EQ(Entries(dir_), ours ? 1u : 2u) << ours;
  }
}

// The saving of another program started after this save made its new file
// runs whole while this save is between its sync and its rename (a slow
// disk): it leaves this save's new file alone, although it is of this user's
// and older than that run, and takes the next name. Both end saved, this
// one last, with nothing left over.
TEST_F(PosixReplacement, TwoSavesAtOnceLeaveEachOthersNewFileAlone) {
  const fs::path fresh = dir_ / "ZORVANE.CFG.new";
  Write(cfg_, "OLD\r\n", fs::perms(0644));
  int second = -1;
  MeddledFiles files(MeddledFiles::Before::kRename, [&] {
    MakeOld(fresh);
    PosixFiles later;
    DiskIdentity seen;
    static_cast<void>(LookAt(later, cfg_.string(), seen));
    second = test::ExitCodeOf(
        [&] { EXPECT_TRUE(ReplaceFile(later, cfg_.string(), "SECOND\r\n", seen)); });
  });
  DiskIdentity seen;
  ASSERT_EQ(LookAt(files, cfg_.string(), seen), 0);
  bool saved = false;
  EXPECT_EQ(test::ExitCodeOf([&] { saved = ReplaceFile(files, cfg_.string(), "FIRST\r\n", seen); }),
            0);
  EXPECT_TRUE(saved);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(Slurp(cfg_), "FIRST\r\n");
  EXPECT_EQ(Entries(dir_), 1u);
}

// A new file is held from its making to its close: another save cannot
// remove it meanwhile, and can once it is let go of.
TEST_F(PosixReplacement, ANewFileIsHeldUntilItIsLetGoOf) {
  const std::string fresh = (dir_ / "ZORVANE.CFG.new").string();
  platform::FileHandle handle;
  ASSERT_EQ(files_.CreateNew(fresh, platform::NewFileAccess::kOwnerOnly, handle), 0);
  PosixFiles other;
  EXPECT_EQ(other.RemoveUnheld(fresh), 5);
  EXPECT_EQ(other.LastFailure(), "another save holds it");
  EXPECT_TRUE(fs::exists(fresh));
  ASSERT_EQ(files_.Close(handle), 0);
  EXPECT_EQ(other.RemoveUnheld(fresh), 0);
  EXPECT_EQ(Entries(dir_), 0u);
}

// The file services with the hard-link rule given, not read from the system.
class HardLinkRule : public PosixFiles {
 public:
  explicit HardLinkRule(bool on) : on_(on) {}
  bool HardLinksProtected() const override { return on_; }

 private:
  bool on_;
};

// Another user names a file of root's ZORVANE.CFG in a sticky directory
// everyone may write. Where the system lets anyone link any file, root's save
// does not rewrite it through that name; where it does not, or the
// directory is no shared one, the name was made by one who could write the
// file, and the save goes ahead in place.
TEST_F(PosixReplacement, AHardLinkInASharedDirectoryIsRewrittenOnlyWhereTheSystemGuardsLinks) {
  const fs::path secret = dir_ / "secret";
  const struct {
    bool shared, guarded, saved;
  } cases[] = {{true, false, false}, {true, true, true}, {false, false, true}};
  for (const auto& c : cases) {
    for (const auto& entry : fs::directory_iterator(dir_)) fs::remove(entry);
    fs::permissions(dir_, fs::perms(c.shared ? 01777 : 0755));
    Write(secret, "ROOT ONLY\n", fs::perms(0644));
    fs::create_hard_link(secret, cfg_);
    HardLinkRule files(c.guarded);
    DiskIdentity seen;
    ASSERT_EQ(LookAt(files, cfg_.string(), seen), 0);
    const auto save = [&] { EXPECT_TRUE(ReplaceFile(files, cfg_.string(), "NEW\r\n", seen)); };
    const std::string what = std::string(c.shared ? "shared" : "own") + " directory, links " +
                             (c.guarded ? "guarded" : "unguarded");
    if (c.saved) {
      EXPECT_EQ(test::ExitCodeOf(save), 0) << what;
    } else {
      const platform::ProgramHalt halt = test::HaltOf(save);
      EXPECT_EQ(halt.ExitCode(), 5) << what;
      EXPECT_EQ(halt.Detail(), "cannot write " + cfg_.string() +
                                   ": it has other hard links in a shared directory; the file "
                                   "on disk is unchanged")
          << what;
    }
    EXPECT_EQ(Slurp(secret), c.saved ? "NEW\r\n" : "ROOT ONLY\n") << what;
    EXPECT_EQ(StatusOf(cfg_).st_nlink, 2u) << what;
  }
  fs::permissions(dir_, fs::perms(0700));
}

// The name swapped for a link to another file between the look at it and
// its opening: the look fails rather than remember the other file under
// the name.
TEST_F(PosixReplacement, ALoadKnowsTheFileByWhatItOpened) {
  const fs::path other = dir_ / "other";
  Write(cfg_, "OLD\r\n", fs::perms(0644));
  Write(other, "OTHER\r\n", fs::perms(0644));
  MeddledFiles files(MeddledFiles::Before::kOpen, [&] {
    fs::remove(cfg_);
    fs::create_symlink(other, cfg_);
  });
  DiskIdentity seen;
  EXPECT_EQ(LookAt(files, cfg_.string(), seen), 5);
  EXPECT_NE(seen.file.file, StatusOf(other).st_ino);
}

TEST(ErrnoNumbers, MapToRunTimeErrors) {
  const struct {
    int error;
    FileStep step;
    int number;
  } cases[] = {
      {ENOENT, FileStep::kOpen, 2},       {ENOTDIR, FileStep::kOpen, 3},
      {ENAMETOOLONG, FileStep::kOpen, 3}, {EMFILE, FileStep::kOpen, 4},
      {ENFILE, FileStep::kOpen, 4},       {EACCES, FileStep::kOpen, 5},
      {EPERM, FileStep::kOpen, 5},        {EROFS, FileStep::kWrite, 5},
      {EISDIR, FileStep::kRead, 5},       {ETXTBSY, FileStep::kOpen, 5},
      {EIO, FileStep::kRead, 100},        {EIO, FileStep::kWrite, 101},
      {ENOSPC, FileStep::kWrite, 101},    {EDQUOT, FileStep::kWrite, 101},
      {EFBIG, FileStep::kWrite, 101},
  };
  for (const auto& c : cases) EXPECT_EQ(RunErrorNumber(c.error, c.step), c.number) << c.error;
}

}  // namespace
}  // namespace zv::terminal
