// What the player reads when a file cannot be written, for failures that lie
// with the file system: each sentence names the campaign file or its folder,
// never the temporary file beside it, unless that file itself is in the way;
// and a failure leaves nothing behind. Also names as long as a file system
// takes, which the temporary file must not make too long. Run as root, as CI
// does: the failures are ones root meets too, or are made by the kernel for
// a child process (a seccomp filter), or the test runs as another user.
#include "failure_reason.h"
#include "profile_writer.h"

#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#ifndef _WIN32
#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace kestavon {
namespace {

#ifndef _WIN32
using testing::ReadBytes;
using testing::TemporaryFolder;
using testing::WriteBytes;
namespace fs = std::filesystem;

constexpr char kOld[] = "[Player]\r\nskill=1\r\n";
constexpr char kNew[] = "[Player]\r\nskill=2\r\n";

std::string Reason(const ProfileWriteOutcome& outcome) {
    CampaignWriteOutcome campaign;
    campaign.write = outcome;
    return FailureReason(campaign);
}

// `sentence` with "%1" replaced by `file` and "%2" by `other`.
std::string Expected(std::string sentence, const fs::path& file, const fs::path& other = {}) {
    for (const auto& [mark, path] : {std::pair{"%1", file}, std::pair{"%2", other}}) {
        for (std::size_t at = sentence.find(mark); at != std::string::npos; at = sentence.find(mark)) {
            sentence.replace(at, 2, path.string());
        }
    }
    return sentence;
}

// Runs `work` in a child process and returns what it wrote to `out`, or
// nothing when the child did not end well.
template <typename Work>
std::optional<std::string> FromChild(Work work) {
    int channel[2] = {-1, -1};
    if (pipe(channel) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const std::string said = work();
        const bool sent = write(channel[1], said.data(), said.size()) == static_cast<ssize_t>(said.size());
        _exit(sent ? 0 : 1);
    }
    close(channel[1]);
    std::string said;
    char buffer[4096];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<std::size_t>(got));
    close(channel[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return said;
}

constexpr char kNoFilter[] = "no seccomp filter";

// From here on, the system call `call` of this process fails with `error`;
// when `flags` is nonzero, only a call whose argument `argument` holds one of
// those bits. False where the kernel takes no filter.
bool FailSystemCall(int call, int error, int argument = 0, unsigned flags = 0) {
#if defined(__x86_64__)
    constexpr unsigned kArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    constexpr unsigned kArchitecture = AUDIT_ARCH_AARCH64;
#else
    return false;
#endif
    // Where a call is let through: past the check of its flags, when there
    // is one, and past the failure.
    const unsigned char flag_check = flags == 0 ? 0 : 2;
    std::vector<sock_filter> program = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArchitecture, 0, static_cast<unsigned char>(3 + flag_check)),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(call), 0, static_cast<unsigned char>(1 + flag_check)),
    };
    if (flags != 0) {
        // The low half of the argument, on these little-endian machines.
        program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS,
                                   static_cast<unsigned>(offsetof(seccomp_data, args) + 8 * static_cast<std::size_t>(argument))));
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, flags, 0, 1));
    }
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<unsigned>(error) & SECCOMP_RET_DATA)));
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

// A failure the kernel makes for one system call of the writer.
struct InjectedCase {
    const char* name;
    long call;
    int argument;
    unsigned flags;
    int error;
    const char* sentence;  // "%1" stands for the file
};

void PrintTo(const InjectedCase& c, std::ostream* out) { *out << c.name; }

class InjectedFailureTest : public ::testing::TestWithParam<InjectedCase> {};

TEST_P(InjectedFailureTest, NamesTheFileAndLeavesNothingBehind) {
    const InjectedCase& c = GetParam();
    TemporaryFolder folder;
    const fs::path bob = folder / "bob.cmg";
    WriteBytes(bob, kOld);
    const std::optional<std::string> said = FromChild([&] {
        if (!FailSystemCall(static_cast<int>(c.call), c.error, c.argument, c.flags)) return std::string(kNoFilter);
        return Reason(SetProfileString("Player", "skill", "2", bob));
    });
    ASSERT_TRUE(said.has_value());
    if (*said == kNoFilter) GTEST_SKIP() << "this kernel takes no seccomp filter";
    EXPECT_EQ(*said, Expected(c.sentence, bob));
    EXPECT_EQ(ReadBytes(bob), kOld);
    EXPECT_EQ(folder.Listing(), "bob.cmg\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InjectedFailureTest,
    ::testing::Values(
        // A file system without locks (an NFS share without its lock service).
        InjectedCase{"NoLocks", SYS_flock, 0, 0, ENOLCK,
                     "%1 is on a disk that cannot lock files, so it was not written: another program "
                     "could have written it at the same time."},
        // The folder cannot take one more name.
        InjectedCase{"DiskFullAtTheTemporaryFile", SYS_openat, 2, O_CREAT, ENOSPC,
                     "The disk is full, so %1 could not be written."},
        // A file system that keeps no permissions (a FAT stick).
        InjectedCase{"PermissionsRefused", SYS_fchmod, 0, 0, EPERM,
                     "%1 could not be written: the system did not let the program write it or give "
                     "it its permissions."}),
    [](const auto& row) { return std::string(row.param.name); });

// Names of 251 to 255 bytes, the longest that Linux file systems take.
class LongNameTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(LongNameTest, IsWrittenAndUpdatedLikeAnyOther) {
    TemporaryFolder folder;
    const std::string name = std::string(GetParam() - 4, 'b') + ".cmg";
    const fs::path path = folder / name;
    const ProfileWriteOutcome made = SetProfileString("Player", "skill", "1", path);
    EXPECT_EQ(made.status, ProfileWriteStatus::Set) << Reason(made);
    EXPECT_EQ(SetProfileString("Player", "skill", "1", path).status, ProfileWriteStatus::Unchanged);
    EXPECT_EQ(SetProfileString("Player", "skill", "2", path).status, ProfileWriteStatus::Set);
    EXPECT_EQ(ReadBytes(path), kNew);
    EXPECT_EQ(folder.Listing(), name + "\n");
}

INSTANTIATE_TEST_SUITE_P(Lengths, LongNameTest, ::testing::Values(251, 252, 253, 254, 255));

// The one temporary name of a long file name, left by a crash, is taken
// over like the usual one.
TEST(LongName, TemporaryFileLeftByACrashIsTakenOver) {
    TemporaryFolder folder;
    const std::string name(251, 'a');
    WriteBytes(folder / name, kOld);
    WriteBytes(folder / ("." + std::string(233, 'a') + "~032fd0337586c62a.tmp"), "[Pla");
    EXPECT_EQ(SetProfileString("Player", "skill", "2", folder / name).status, ProfileWriteStatus::Set);
    EXPECT_EQ(ReadBytes(folder / name), kNew);
    EXPECT_EQ(folder.Listing(), name + "\n");
}

TEST(LongName, NameLongerThanTheDiskTakesSaysSo) {
    TemporaryFolder folder;
    const fs::path path = folder / std::string(256, 'a');
    EXPECT_EQ(Reason(SetProfileString("Player", "skill", "2", path)),
              Expected("The name of %1 is longer than its disk allows.", path));
    EXPECT_EQ(folder.Listing(), "");
}

TEST(TemporaryFileInTheWay, FolderAtItsNameIsNamedWithWhatToDo) {
    TemporaryFolder folder;
    const fs::path bob = folder / "bob.cmg";
    WriteBytes(bob, kOld);
    fs::create_directory(folder / ".bob.cmg.tmp");
    EXPECT_EQ(Reason(SetProfileString("Player", "skill", "2", bob)),
              Expected("%1 could not be written: %2, where the program keeps its temporary copy of the "
                       "file, is something it cannot use. Move %2 away and try again.",
                       bob, folder / ".bob.cmg.tmp"));
    EXPECT_EQ(ReadBytes(bob), kOld);
}

// A run as root stopped halfway and left its temporary file, readable by
// root alone, in a folder that everyone may write; another user then
// generates the same campaign.
TEST(TemporaryFileInTheWay, AnotherUsersFileIsNamedWithWhatToDo) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can leave a file of another user for this test";
    constexpr uid_t kOtherUser = 65534;  // nobody
    TemporaryFolder top;
    const fs::path folder = top / "Campaigns";
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::all);
    const fs::path bob = folder / "bob.cmg";
    WriteBytes(bob, kOld);
    ASSERT_EQ(chown(bob.c_str(), kOtherUser, kOtherUser), 0);
    const fs::path left = folder / ".bob.cmg.tmp";
    WriteBytes(left, "[Pla");
    fs::permissions(left, fs::perms(0600));

    const std::optional<std::string> said = FromChild([&] {
        if (setgid(kOtherUser) != 0 || setuid(kOtherUser) != 0) return std::string("still root");
        return Reason(SetProfileString("Player", "skill", "2", bob));
    });
    ASSERT_TRUE(said.has_value());
    EXPECT_EQ(*said, Expected("%1 could not be written: %2 is in the way, a temporary file that a run of "
                              "Kestavon by another user left behind when it stopped unexpectedly, and you "
                              "may not use it. Delete %2, or ask that user or an administrator to, and try "
                              "again.",
                              bob, left));
    EXPECT_EQ(ReadBytes(bob), kOld);
    EXPECT_EQ(TemporaryFolder::ListingOf(folder), ".bob.cmg.tmp\nbob.cmg\n");
}
#endif

}  // namespace
}  // namespace kestavon
