// The file services on a real Windows file system (Wine's here): the save's
// rename, which keeps the file's security descriptor and attributes, the
// in-place rewrite for a file with other names, the read-only attribute,
// and the numbers of the failures.
#include "windows/windows_files.h"

#include <gtest/gtest.h>
#include <windows.h>
// After windows.h.
#include <aclapi.h>
#include <sddl.h>
// windows.h names its own ReplaceFile as a macro; the save's is meant here.
#undef ReplaceFile

#include <fstream>
#include <iterator>
#include <string>

#include "app/disk_identity.h"
#include "app/file_replacement.h"
#include "platform/run_errors.h"
#include "support/halt_of.h"
#include "windows/wide_text.h"

namespace zv::windows {
namespace {

// Gives each test a directory of its own, named after the process and the test, so that runs side
// by side do not meet. Put, Get and Exists go round files_, so what they show does not rest on the
// code being tested.
class WindowsFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    // The path comes back with a backslash at its end, so the directory's name can be appended
    // directly.
    GetTempPathW(MAX_PATH, temp);
    directory_ = Utf8Of(temp) + "zorv-files-" + std::to_string(GetCurrentProcessId()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name();
    CreateDirectoryW(WideOf(directory_).c_str(), nullptr);
    path_ = directory_ + "/ZORVANE.CFG";
  }
  // RemoveDirectoryW takes only an empty directory, so the files go first. A read-only file cannot
  // be deleted, which is why the attributes are reset before that. Names that a test did not
  // create just fail here, and the results are ignored. A test that leaves a file under another
  // name has to remove it itself.
  void TearDown() override {
    for (const char* name : {"/ZORVANE.CFG", "/ZORVANE.CFG.new", "/OTHER.CFG"}) {
      const std::wstring wide = WideOf(directory_ + name);
      SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);
      DeleteFileW(wide.c_str());
    }
    RemoveDirectoryW(WideOf(directory_).c_str());
  }

  // The temporary stream closes at the end of the statement, so the file is no longer open when
  // the next step renames or inspects it. An existing file is cut to nothing first.
  void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::string Get(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  bool Exists(const std::string& path) {
    return GetFileAttributesW(WideOf(path).c_str()) != INVALID_FILE_ATTRIBUTES;
  }
  // A save as the editor makes one: the file looked at, then replaced.
  void Save(const std::string& bytes) {
    // LookAt fills seen with what is on disk now, and ReplaceFile checks the file against it, so
    // the order matters. A failed ASSERT leaves only this helper, and the calling test goes on.
    DiskIdentity seen;
    ASSERT_EQ(LookAt(files_, path_, seen), 0) << files_.LastFailure();
    ASSERT_TRUE(ReplaceFile(files_, path_, bytes, seen));
  }
  // The handle is closed before returning, so that it cannot get in the way of a later rename or
  // delete.
  platform::FileIdentity IdentityOf(const std::string& path) {
    platform::FileHandle handle;
    platform::FileIdentity identity;
    EXPECT_EQ(files_.Open(path, platform::OpenMode::kRead, handle), 0);
    EXPECT_EQ(files_.Identify(handle, identity), 0);
    EXPECT_EQ(files_.Close(handle), 0);
    return identity;
  }
  platform::FileFacts Facts(const std::string& path) {
    platform::FileFacts facts;
    EXPECT_EQ(files_.Inspect(path, facts), 0) << files_.LastFailure();
    return facts;
  }

  // Owner, group and DACL with its flags, as text.
  std::wstring DescriptorOf(const std::string& path) {
    // The audit list is left out, since reading it needs a privilege that ordinary users lack.
    constexpr SECURITY_INFORMATION kParts =
        OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    std::wstring wide = WideOf(path);
    EXPECT_EQ(GetNamedSecurityInfoW(wide.data(), SE_FILE_OBJECT, kParts, nullptr, nullptr, nullptr,
                                    nullptr, &descriptor),
              DWORD(ERROR_SUCCESS));
    wchar_t* text = nullptr;
    EXPECT_TRUE(ConvertSecurityDescriptorToStringSecurityDescriptorW(descriptor, SDDL_REVISION_1,
                                                                     kParts, &text, nullptr));
    // The text is copied before it is freed. A wstring must not be built from a null pointer, so a
    // failed conversion gives an empty string.
    std::wstring kept = text != nullptr ? text : L"";
    // Both blocks were allocated by the system calls above and belong to the caller; LocalFree
    // accepts null if a call failed.
    LocalFree(text);
    LocalFree(descriptor);
    return kept;
  }
  void SetDescriptor(const std::string& path, const std::wstring& text) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(text.c_str(), SDDL_REVISION_1,
                                                                     &descriptor, nullptr));
    // Only the access list is applied; the owner and group stay as they are.
    EXPECT_TRUE(SetFileSecurityW(WideOf(path).c_str(), DACL_SECURITY_INFORMATION, descriptor));
    LocalFree(descriptor);
  }
  // The user this test runs as, as a SID string.
  std::wstring Me() {
    HANDLE token = nullptr;
    EXPECT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token));
    // The SID that TOKEN_USER points to is stored in the same buffer, behind the struct. The size
    // therefore allows for the longest SID, the alignment makes the cast below valid, and the
    // buffer has to outlive the conversion to text.
    alignas(TOKEN_USER) unsigned char buffer[sizeof(TOKEN_USER) + SECURITY_MAX_SID_SIZE];
    DWORD size = 0;
    EXPECT_TRUE(GetTokenInformation(token, TokenUser, buffer, sizeof buffer, &size));
    CloseHandle(token);
    wchar_t* text = nullptr;
    EXPECT_TRUE(ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer)->User.Sid, &text));
    std::wstring me = text != nullptr ? text : L"";
    LocalFree(text);
    return me;
  }

  WindowsFiles files_;
  std::string directory_, path_;
};

// What a file is given before a save. Wine keeps no other attributes than
// these two, and no owner other than this user.
struct KeptCase {
  const char* what;
  bool own_access_list;  // this user and the system only, not the directory's
  DWORD attributes;
};

constexpr KeptCase kKeptCases[] = {
    {"an access list of its own", true, 0},
    {"hidden and system", false, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM},
    {"an access list of its own, hidden", true, FILE_ATTRIBUTE_HIDDEN},
};

// Still by rename, so still either the old file or the new one.
TEST_F(WindowsFilesTest, ASaveKeepsTheFilesOwnDescriptorAndAttributes) {
  const std::string bytes = "C:\\BBS\\\r\n7\r\n10\r\n5\r\n2\r\n4\r\n1\r\nABC\r\nN\r\n";
  const std::string plain = directory_ + "/OTHER.CFG";
  Put(plain, "");
  // What a file gets from the directory alone, to compare with each case's descriptor.
  const std::wstring inherited = DescriptorOf(plain);
  for (const KeptCase& c : kKeptCases) {
    Put(path_, "old bytes\r\n");
    // The P cuts the list off from the directory's inherited entries; the two entries give full
    // access to the system and to this user.
    if (c.own_access_list) SetDescriptor(path_, L"D:P(A;;FA;;;SY)(A;;FA;;;" + Me() + L")");
    if (c.attributes != 0) SetFileAttributesW(WideOf(path_).c_str(), c.attributes);
    const std::wstring before = DescriptorOf(path_);
    const DWORD attributes = GetFileAttributesW(WideOf(path_).c_str());
    // A rename puts a different file under the name, so this id has to change with the save. An
    // in-place rewrite would keep it.
    const uint64_t id = IdentityOf(path_).file;
    // Makes sure the setup took effect: the descriptor differs from the inherited one exactly when
    // the case asks for that. Otherwise the comparison after the save could pass without testing
    // anything.
    ASSERT_EQ(before != inherited, c.own_access_list) << c.what;
    ASSERT_EQ(attributes & c.attributes, c.attributes) << c.what;

    Save(bytes);
    EXPECT_EQ(Get(path_), bytes) << c.what;
    EXPECT_NE(IdentityOf(path_).file, id) << c.what;
    EXPECT_TRUE(DescriptorOf(path_) == before) << c.what;
    // The archive attribute is masked out on both sides, because Windows sets it by itself when a
    // file is written.
    EXPECT_EQ(GetFileAttributesW(WideOf(path_).c_str()) & ~FILE_ATTRIBUTE_ARCHIVE,
              attributes & ~FILE_ATTRIBUTE_ARCHIVE)
        << c.what;
    EXPECT_FALSE(Exists(path_ + ".new")) << c.what;
    // The file is removed so that the next case's Put creates a new one with the inherited access
    // list and plain attributes, not those of this case.
    SetFileAttributesW(WideOf(path_).c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(WideOf(path_).c_str());
  }
}

TEST_F(WindowsFilesTest, ASaveReplacesTheFileByRenameWithExactlyTheBytes) {
  const std::string bytes = "C:\\BBS\\\r\n7\r\n10\r\n5\r\n2\r\n4\r\n1\r\nABC\r\nN\r\n";
  // No file exists yet, so this save creates it. The second one replaces a longer file, where a
  // leftover tail would show up in the comparison.
  Save(bytes);
  EXPECT_EQ(Get(path_), bytes);
  Put(path_, "old and longer than the new bytes\r\n");
  Save(bytes);
  EXPECT_EQ(Get(path_), bytes);
  EXPECT_FALSE(Exists(path_ + ".new"));
  EXPECT_EQ(Facts(path_).links, 1u);
}

TEST_F(WindowsFilesTest, AFileWithAnotherNameIsRewrittenInPlaceAndKeepsIt) {
  Put(path_, "old bytes, more of them than the new\r\n");
  const std::string other = directory_ + "/OTHER.CFG";
  ASSERT_TRUE(CreateHardLinkW(WideOf(other).c_str(), WideOf(path_).c_str(), nullptr));
  ASSERT_EQ(Facts(path_).links, 2u);
  // A rename would give path_ a new file and leave OTHER.CFG with the old bytes. Both names
  // showing the new text, with the link count still 2, proves the rewrite in place. The new text
  // is shorter, so the file has to be cut as well.
  Save("new\r\n");
  EXPECT_EQ(Get(path_), "new\r\n");
  EXPECT_EQ(Get(other), "new\r\n");
  EXPECT_EQ(Facts(path_).links, 2u);
}

TEST_F(WindowsFilesTest, TheReadOnlyAttributeRefusesTheSaveWithErrorFiveAndTouchesNothing) {
  Put(path_, "kept\r\n");
  SetFileAttributesW(WideOf(path_).c_str(), FILE_ATTRIBUTE_READONLY);
  const platform::FileFacts facts = Facts(path_);
  EXPECT_FALSE(facts.writable);
  // 0222 covers the write bits of owner, group and others.
  EXPECT_EQ(facts.permissions & 0222, 0u);
  DiskIdentity seen;
  ASSERT_EQ(LookAt(files_, path_, seen), 0);
  // The refusal comes as a program halt and not as a false result, so HaltOf is needed to get at
  // its exit code and detail text.
  const platform::ProgramHalt halt =
      test::HaltOf([&] { static_cast<void>(ReplaceFile(files_, path_, "new\r\n", seen)); });
  EXPECT_EQ(halt.ExitCode(), platform::kAccessDenied);
  EXPECT_NE(halt.Detail().find("read-only"), std::string::npos) << halt.Detail();
  EXPECT_EQ(Get(path_), "kept\r\n");
  EXPECT_FALSE(Exists(path_ + ".new"));
}

TEST_F(WindowsFilesTest, AFileIsKnownByItsFileIdNotItsNameOrBytes) {
  Put(path_, "same bytes\r\n");
  const std::string other = directory_ + "/OTHER.CFG";
  Put(other, "same bytes\r\n");
  // Both files hold the same bytes and so have the same size, which leaves the file id as what
  // tells them apart.
  const platform::FileIdentity first = IdentityOf(path_);
  EXPECT_EQ(IdentityOf(path_), first);
  EXPECT_NE(IdentityOf(other).file, first.file);
  EXPECT_EQ(IdentityOf(other).size, first.size);
  // Renamed over the name, the other file keeps its own identity.
  const platform::FileIdentity moving = IdentityOf(other);
  // The target exists already, so this also checks that Rename replaces it.
  ASSERT_EQ(files_.Rename(other, path_), 0);
  EXPECT_EQ(IdentityOf(path_).file, moving.file);
  EXPECT_EQ(IdentityOf(path_).device, first.device);
}

TEST_F(WindowsFilesTest, AFileChangedOnDiskSinceTheLookIsNotSavedOverOnce) {
  Put(path_, "read by the editor\r\n");
  DiskIdentity seen;
  ASSERT_EQ(LookAt(files_, path_, seen), 0);
  Put(path_, "written by another program\r\n");
  // The refusal holds once: it returns false and leaves the other program's text alone, and the
  // second call with the same seen saves over it. A caller therefore has to ask the user between
  // the two calls if that text matters.
  EXPECT_FALSE(ReplaceFile(files_, path_, "NEW\r\n", seen));
  EXPECT_EQ(Get(path_), "written by another program\r\n");
  EXPECT_FALSE(Exists(path_ + ".new"));
  EXPECT_TRUE(ReplaceFile(files_, path_, "NEW\r\n", seen));
  EXPECT_EQ(Get(path_), "NEW\r\n");
}

TEST_F(WindowsFilesTest, FilesOfThisRunAreNewerThanItsStartAndOwnedByThisUser) {
  Put(path_, "x");
  const platform::FileFacts made = Facts(path_);
  EXPECT_TRUE(made.mine);
  EXPECT_FALSE(made.older_than_this_run);
  FILETIME old{};
  // The third field is the day of the week, which the conversion ignores; the fourth is the day of
  // the month.
  SYSTEMTIME year{2001, 1, 1, 1, 0, 0, 0, 0};
  SystemTimeToFileTime(&year, &old);
  const HANDLE file = CreateFileW(WideOf(path_).c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  // Creation and access times are passed as null and stay as they are, so the check below shows
  // that older_than_this_run goes by the time of the last write.
  SetFileTime(file, nullptr, nullptr, &old);
  CloseHandle(file);
  EXPECT_TRUE(Facts(path_).older_than_this_run);
  EXPECT_FALSE(Facts(directory_).moved);
}

// A new file is held until its handle is let go of: another save cannot
// remove it meanwhile; its own removal can.
TEST_F(WindowsFilesTest, ANewFileIsHeldUntilItIsLetGoOf) {
  const std::string fresh = path_ + ".new";
  platform::FileHandle handle;
  ASSERT_EQ(files_.CreateNew(fresh, platform::NewFileAccess::kOwnerOnly, handle), 0);
  // A second object stands for the other save: it did not create the file and does not own the
  // handle.
  WindowsFiles other;
  EXPECT_NE(other.RemoveUnheld(fresh), 0);
  EXPECT_TRUE(Exists(fresh));
  // The object that made the file can remove it by name while the handle is still open, and the
  // name is gone before Close.
  EXPECT_EQ(files_.Remove(fresh), 0) << files_.LastFailure();
  EXPECT_FALSE(Exists(fresh));
  EXPECT_EQ(files_.Close(handle), 0);
}

TEST_F(WindowsFilesTest, FailuresAnswerTheRunTimeNumbersWithTheSystemsWords) {
  platform::FileHandle handle;
  // path_ has not been created yet. A missing file in an existing directory and a missing
  // directory on the way, as in the next call, give different numbers.
  EXPECT_EQ(files_.Open(path_, platform::OpenMode::kRead, handle), platform::kFileNotFound);
  EXPECT_FALSE(files_.LastFailure().empty());
  EXPECT_EQ(files_.Open(directory_ + "/none/ZORVANE.CFG", platform::OpenMode::kRead, handle),
            platform::kPathNotFound);
  EXPECT_EQ(files_.Open(directory_, platform::OpenMode::kRead, handle), platform::kAccessDenied);
  Put(path_, "x");
  // CreateNew refuses a name that is in use and does not open or cut the file there.
  EXPECT_EQ(files_.CreateNew(path_, platform::NewFileAccess::kDefault, handle),
            platform::kAccessDenied);
  // Facts itself expects Inspect to return 0, so a missing path is a successful answer with exists
  // false, not a failure.
  EXPECT_FALSE(Facts(directory_ + "/none").exists);
  const platform::FileFacts folder = Facts(directory_);
  EXPECT_TRUE(folder.exists && folder.writable && !folder.is_regular);
}

// A held directory cannot be renamed away meanwhile, and relative names
// are its entries until it is let go of.
TEST_F(WindowsFilesTest, AHeldDirectoryStaysAndItsNamesAreReachedThroughIt) {
  Put(path_, "OLD");
  ASSERT_EQ(files_.HoldDirectory(directory_), 0) << files_.LastFailure();
  // The test's working directory is not directory_, so the bare name can be found only through the
  // hold; the same lookup fails after the release.
  EXPECT_TRUE(Facts("ZORVANE.CFG").exists);
  const std::string moved = directory_ + "-moved";
  // The move goes straight to Windows, so it is the system that refuses it while the directory is
  // held.
  EXPECT_FALSE(MoveFileW(WideOf(directory_).c_str(), WideOf(moved).c_str()));
  files_.LetGoOfDirectory();
  EXPECT_FALSE(Facts("ZORVANE.CFG").exists);
  EXPECT_TRUE(Exists(path_));
}

TEST_F(WindowsFilesTest, ReadsWritesReservesAndCutsThroughOneHandle) {
  Put(path_, "0123456789");
  platform::FileHandle handle;
  ASSERT_EQ(files_.Open(path_, platform::OpenMode::kReadWrite, handle), 0);
  uint8_t buffer[16];
  std::size_t got = 0;
  ASSERT_EQ(files_.Read(handle, buffer, sizeof buffer, got), 0);
  EXPECT_EQ(got, 10u);
  // The first read took all 10 bytes, so this one is at the end of the file: it still returns 0
  // for success, with a count of 0.
  ASSERT_EQ(files_.Read(handle, buffer, sizeof buffer, got), 0);
  EXPECT_EQ(got, 0u);
  EXPECT_EQ(files_.Reserve(handle, 4), 0);
  // Get opens the file while handle is still open, so Open has to share it for reading.
  EXPECT_EQ(Get(path_), "0123456789");  // room kept never cuts the file
  // The reads left the position at the end, where "ab" would land behind the old digits. Written
  // from the start it gives "ab23456789", and Truncate then cuts that to "ab".
  EXPECT_EQ(files_.Rewind(handle), 0);
  EXPECT_EQ(files_.Write(handle, reinterpret_cast<const uint8_t*>("ab"), 2), 0);
  EXPECT_EQ(files_.Truncate(handle, 2), 0);
  EXPECT_EQ(files_.Sync(handle), 0);
  EXPECT_EQ(files_.Close(handle), 0);
  EXPECT_EQ(Get(path_), "ab");
}

}  // namespace
}  // namespace zv::windows
