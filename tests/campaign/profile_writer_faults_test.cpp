// The writer against what a player's folder may hold: read-only files,
// links, pipes, a file-size limit, and a second writer of the same file at
// the same time. Run as root, as CI does. (A temporary file left by a crash
// and a second writer in the same process: profile_writer_test.cpp, which
// runs on Windows too.)
#include "profile_writer.h"

#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <string>

// Links, pipes, file-size limits and a second process are POSIX's.
#ifndef _WIN32
#include "file_size_limit.h"
#include "socket_at.h"

#include <future>
#include <optional>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace kestavon {
namespace {

#ifndef _WIN32
using testing::ReadBytes;
using testing::TemporaryFolder;
using testing::WriteBytes;

constexpr char kOld[] = "[Player]\r\nskill=1\r\n";
constexpr char kNew[] = "[Player]\r\nskill=2\r\n";

namespace fs = std::filesystem;

// The situation a row sets up in a folder holding "Campaigns" and "Other";
// the writer then sets Player/skill=2 at Campaigns/bob.cmg.
enum class Situation {
    ReadOnlyByMode,
    LinkToFileInOtherFolder,
    DanglingLink,
    DanglingLinkIntoMissingFolder,
    LinkLoop,
    NamedPipe,
    Socket,
    FileSizeLimit,
};

struct PathCase {
    const char* name;
    Situation situation;
    ProfileWriteStatus status;
    int error;
    const char* failure_path;  // where the outcome points, for a failure
    const char* checked_file;  // whose bytes are then checked
    const char* bytes;
    const char* campaigns;     // what the Campaigns folder then holds
    const char* other;         // and the Other folder
};

void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

class PathCaseTest : public ::testing::TestWithParam<PathCase> {};

void Prepare(Situation situation, const TemporaryFolder& top) {
    const fs::path bob = top / "Campaigns/bob.cmg";
    switch (situation) {
        case Situation::ReadOnlyByMode:
            WriteBytes(bob, kOld);
            fs::permissions(bob, fs::perms(0444));
            break;
        case Situation::LinkToFileInOtherFolder:
            WriteBytes(top / "Other/real.cmg", kOld);
            fs::create_symlink("../Other/real.cmg", bob);
            break;
        case Situation::DanglingLink:
            fs::create_symlink(top / "Other/new.cmg", bob);
            break;
        case Situation::DanglingLinkIntoMissingFolder:
            fs::create_symlink(top / "Missing/new.cmg", bob);
            break;
        case Situation::LinkLoop:
            fs::create_symlink("bob.cmg", bob);
            break;
        case Situation::NamedPipe:
            ASSERT_EQ(mkfifo(bob.c_str(), 0644), 0);
            break;
        case Situation::Socket:
            ASSERT_TRUE(testing::MakeSocketAt(bob));
            break;
        case Situation::FileSizeLimit:
            WriteBytes(bob, kOld);
            break;
    }
}

TEST_P(PathCaseTest, GivesItsOutcomeAndLeavesTheFilesAsExpected) {
    const PathCase& c = GetParam();
    TemporaryFolder top;
    fs::create_directory(top / "Campaigns");
    fs::create_directory(top / "Other");
    Prepare(c.situation, top);

    ProfileWriteOutcome outcome;
    {
        std::optional<testing::FileSizeLimit> limit;
        if (c.situation == Situation::FileSizeLimit) limit.emplace(8);
        alarm(60);  // a write that blocks ends the test instead of hanging it
        const auto start = std::chrono::steady_clock::now();
        outcome = SetProfileString("Player", "skill", "2", top / "Campaigns/bob.cmg");
        // None of these waits for another writer: a writer that did would
        // take its whole lock wait, however fast the machine.
        EXPECT_LT(std::chrono::steady_clock::now() - start, kLockWait);
        alarm(0);
    }
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.error, c.error);
    if (c.failure_path != nullptr) {
        EXPECT_EQ(outcome.path, top / c.failure_path);
    }
    EXPECT_EQ(ReadBytes(top / c.checked_file), c.bytes);
    EXPECT_EQ(TemporaryFolder::ListingOf(top / "Campaigns"), c.campaigns);
    EXPECT_EQ(TemporaryFolder::ListingOf(top / "Other"), c.other);
    if (c.situation != Situation::ReadOnlyByMode && c.situation != Situation::NamedPipe &&
        c.situation != Situation::Socket && c.situation != Situation::FileSizeLimit) {
        EXPECT_TRUE(fs::is_symlink(top / "Campaigns/bob.cmg"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PathCaseTest,
    ::testing::Values(
        PathCase{"ReadOnlyByMode", Situation::ReadOnlyByMode, ProfileWriteStatus::ReadOnly, EACCES,
                 "Campaigns/bob.cmg", "Campaigns/bob.cmg", kOld, "bob.cmg\n", ""},
        PathCase{"LinkToFileInOtherFolder", Situation::LinkToFileInOtherFolder, ProfileWriteStatus::Set, 0,
                 nullptr, "Other/real.cmg", kNew, "bob.cmg\n", "real.cmg\n"},
        PathCase{"DanglingLinkCreatesTarget", Situation::DanglingLink, ProfileWriteStatus::Set, 0, nullptr,
                 "Other/new.cmg", kNew, "bob.cmg\n", "new.cmg\n"},
        PathCase{"DanglingLinkIntoMissingFolder", Situation::DanglingLinkIntoMissingFolder,
                 ProfileWriteStatus::CannotWrite, ENOENT, "Missing", "Other/new.cmg", "", "bob.cmg\n", ""},
        PathCase{"LinkLoop", Situation::LinkLoop, ProfileWriteStatus::CannotRead, ELOOP, "Campaigns/bob.cmg",
                 "Other/none", "", "bob.cmg\n", ""},
        PathCase{"NamedPipeFailsAtOnce", Situation::NamedPipe, ProfileWriteStatus::NotAFile, ESPIPE,
                 "Campaigns/bob.cmg", "Other/none", "", "bob.cmg\n", ""},
        PathCase{"SocketFailsAtOnce", Situation::Socket, ProfileWriteStatus::NotAFile, ENXIO,
                 "Campaigns/bob.cmg", "Other/none", "", "bob.cmg\n", ""},
        PathCase{"FileSizeLimitWithTheSignalAtItsDefault", Situation::FileSizeLimit,
                 ProfileWriteStatus::CannotWrite, EFBIG, "Campaigns/bob.cmg", "Campaigns/bob.cmg", kOld,
                 "bob.cmg\n", ""}),
    [](const auto& row) { return std::string(row.param.name); });

// Runs `work` in a child process; returns the child's id.
template <typename Work>
pid_t InChild(Work work) {
    const pid_t child = fork();
    if (child == 0) _exit(work() ? 0 : 1);
    return child;
}

bool ChildSucceeded(pid_t child) {
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(TwoWriters, BothChangesArePresent) {
    TemporaryFolder folder;
    const fs::path path = folder / "bob.cmg";
    constexpr int kRounds = 150;
    const auto write_keys = [&path](const std::string& prefix) {
        int stored = 0;
        for (int n = 0; n < kRounds; ++n) stored += WriteProfileString("Keys", prefix + std::to_string(n), "1", path);
        return stored;
    };
    const pid_t child = InChild([&] { return write_keys("child") == kRounds; });
    EXPECT_EQ(write_keys("parent"), kRounds);
    EXPECT_TRUE(ChildSucceeded(child));

    const std::string text = ReadBytes(path);
    for (int n = 0; n < kRounds; ++n) {
        EXPECT_NE(text.find("child" + std::to_string(n) + "=1\r\n"), std::string::npos) << n;
        EXPECT_NE(text.find("parent" + std::to_string(n) + "=1\r\n"), std::string::npos) << n;
    }
    EXPECT_EQ(folder.Listing(), "bob.cmg\n");
}

// A child process holds the file with a change of its own set, from the
// moment the constructor returns until Store tells it to store the change.
// Nothing here waits on time: the child holds the file for as long as the
// test needs (bounded, so that a fault cannot hang the suite).
class HeldFile {
public:
    explicit HeldFile(const fs::path& path) {
        int ready[2] = {-1, -1};
        if (pipe(ready) != 0 || pipe(go_) != 0) ADD_FAILURE() << "no pipe";
        child_ = InChild([&] {
            ProfileFile file(path);
            const bool set = file.Set("Player", "skill", "9").stored();
            const char byte = 1;
            if (write(ready[1], &byte, 1) != 1) return false;
            pollfd go{go_[0], POLLIN, 0};
            if (poll(&go, 1, 60000) != 1) return false;
            return set && file.Save().stored();
        });
        close(ready[1]);
        close(go_[0]);
        char byte = 0;
        if (read(ready[0], &byte, 1) != 1) ADD_FAILURE() << "the child did not start";
        close(ready[0]);
    }
    ~HeldFile() { close(go_[1]); }

    // Lets the child store its change and end; true when it stored it.
    bool Store() {
        const char byte = 1;
        if (write(go_[1], &byte, 1) != 1) return false;
        return ChildSucceeded(child_);
    }

private:
    int go_[2] = {-1, -1};
    pid_t child_ = -1;
};

TEST(TwoWriters, SecondWaitsItsTurnAndSeesTheFirstChange) {
    TemporaryFolder folder;
    const fs::path path = folder / "bob.cmg";
    WriteBytes(path, kOld);
    HeldFile held(path);
    auto second = std::async(std::launch::async, [&path] {
        ProfileFile file(path, std::chrono::minutes(1));
        return file.Set("Player", "aircraft", "P38").status == ProfileWriteStatus::Set &&
               file.Save().status == ProfileWriteStatus::Set;
    });
    // However far the second writer has come, it cannot be done while the
    // file is held.
    EXPECT_EQ(second.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    EXPECT_TRUE(held.Store());
    EXPECT_TRUE(second.get());
    EXPECT_EQ(ReadBytes(path), "[Player]\r\nskill=9\r\naircraft=P38\r\n");
}

TEST(TwoWriters, SecondGivesUpAfterItsWaitWithAReason) {
    TemporaryFolder folder;
    const fs::path path = folder / "bob.cmg";
    WriteBytes(path, kOld);
    HeldFile held(path);
    const auto start = std::chrono::steady_clock::now();
    ProfileFile second(path, std::chrono::milliseconds(200));
    const ProfileWriteOutcome outcome = second.Set("Player", "aircraft", "P38");
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    EXPECT_EQ(outcome.status, ProfileWriteStatus::Locked);
    EXPECT_EQ(outcome.path, path);
    EXPECT_EQ(second.Save().status, ProfileWriteStatus::Locked);
    EXPECT_TRUE(held.Store());
    EXPECT_EQ(ReadBytes(path), "[Player]\r\nskill=9\r\n");
}
#endif

}  // namespace
}  // namespace kestavon
