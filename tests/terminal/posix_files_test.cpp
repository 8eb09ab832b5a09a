#include "terminal/services/posix_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/file_replacement.h"
#include "support/halt_of.h"
#include "terminal/services/errno_numbers.h"

namespace zv::terminal {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class PosixReplacement : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zorvcfg-files-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  void Write(const fs::path& path, const std::string& bytes, fs::perms perms) {
    std::ofstream(path, std::ios::binary) << bytes;
    fs::permissions(path, perms);
  }
  int Replace(const fs::path& path, const std::string& bytes) {
    return fake::ExitCodeOf([&] { ReplaceFile(files_, path.string(), bytes); });
  }
  std::size_t Entries() const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
  }

  PosixFiles files_;
  fs::path dir_;
};

TEST_F(PosixReplacement, ReplacesKeepingPermissionBits) {
  const fs::path cfg = dir_ / "ZORVANE.CFG";
  Write(cfg, "OLD\r\n", fs::perms(0640));
  EXPECT_EQ(Replace(cfg, "NEW\r\n"), 0);
  EXPECT_EQ(Slurp(cfg), "NEW\r\n");
  EXPECT_EQ(fs::status(cfg).permissions(), fs::perms(0640));
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(PosixReplacement, ReplacesTheTargetOfALink) {
  fs::create_directory(dir_ / "door");
  const fs::path real = dir_ / "door" / "zorvane.cfg";
  Write(real, "OLD\r\n", fs::perms(0600));
  const fs::path cfg = dir_ / "ZORVANE.CFG";
  fs::create_symlink("door/zorvane.cfg", cfg);
  EXPECT_EQ(Replace(cfg, "NEW\r\n"), 0);
  EXPECT_TRUE(fs::is_symlink(cfg));
  EXPECT_EQ(Slurp(real), "NEW\r\n");
  EXPECT_EQ(fs::status(real).permissions(), fs::perms(0600));
}

TEST_F(PosixReplacement, DirectoryOfThatNameStopsWith5) {
  const fs::path cfg = dir_ / "ZORVANE.CFG";
  fs::create_directory(cfg);
  EXPECT_EQ(Replace(cfg, "NEW\r\n"), 5);
  EXPECT_TRUE(fs::is_directory(cfg));
  EXPECT_EQ(Entries(), 1u);
}

// Root may write any file, so the read-only case runs as an unprivileged
// user: in a child process that drops to nobody when started as root.
TEST_F(PosixReplacement, ReadOnlyFileStopsWith5ForAnOrdinaryUser) {
  const fs::path cfg = dir_ / "ZORVANE.CFG";
  Write(cfg, "OLD\r\n", fs::perms(0444));
  fs::permissions(dir_, fs::perms(0777));
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(99);
    ::_exit(Replace(cfg, "NEW\r\n"));
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 5);
  EXPECT_EQ(Slurp(cfg), "OLD\r\n");
  EXPECT_EQ(Entries(), 1u);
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
