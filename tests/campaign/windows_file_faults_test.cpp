// The writer against what a player's folder may hold on Windows: the
// read-only attribute, a file another program holds, something at the
// temporary file's name, names at the length limit. Each failure names what
// the player knows, leaves the old file as it was and nothing behind, and
// comes at once: only a file that another program really holds is waited
// for, the full lock wait. (The same on POSIX: profile_writer_faults_test.cpp
// and write_failure_test.cpp.)
//
// Wine keeps no read-only attribute on a folder, so that row is skipped
// there. A folder that refuses new files (on Windows, one whose access
// rights deny this user) cannot be made from inside Wine running as root;
// core_tests_under_wine.sh makes one on the Linux side, an immutable
// folder, and names it in KESTAVON_FOLDER_REFUSING_FILES; and one in
// Program Files, as a Campaigns folder beside a program installed there
// stands for a player who is no administrator, in
// KESTAVON_PROGRAM_FILES_FOLDER_REFUSING_FILES.
#include "failure_reason.h"
#include "profile_writer.h"
#include "temporary_name.h"

#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace kestavon {
namespace {

using testing::ReadBytes;
using testing::TemporaryFolder;
using testing::WriteBytes;
namespace fs = std::filesystem;

constexpr char kOld[] = "[Player]\r\nskill=1\r\n";
constexpr char kNew[] = "[Player]\r\nskill=2\r\n";

// A child process that holds a file as another program may (hold_file.cpp),
// from construction until Release: it has said so through its output before
// the constructor returns.
class HeldByAnotherProgram {
public:
    HeldByAnotherProgram(const wchar_t* how, const fs::path& file) {
        SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
        HANDLE out_read = nullptr, out_write = nullptr, in_read = nullptr;
        if (!CreatePipe(&out_read, &out_write, &inherited, 0) ||
            !CreatePipe(&in_read, &in_write_, &inherited, 0)) {
            return;
        }
        SetHandleInformation(out_read, HANDLE_FLAG_INHERIT, 0);
        SetHandleInformation(in_write_, HANDLE_FLAG_INHERIT, 0);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = in_read;
        startup.hStdOutput = out_write;
        startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
        std::wstring command = L"\"" + Helper().wstring() + L"\" " + how + L" \"" + file.wstring() + L"\"";
        const bool started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                            nullptr, &startup, &child_) != 0;
        CloseHandle(in_read);
        CloseHandle(out_write);
        // The handshake: the child's first line, or the end of its output
        // when it did not start or ended.
        char c = 0;
        DWORD got = 0;
        while (started && ReadFile(out_read, &c, 1, &got, nullptr) && got == 1 && c != '\n') {
            if (c != '\r') said_ += c;
        }
        CloseHandle(out_read);
    }
    ~HeldByAnotherProgram() { Release(); }
    HeldByAnotherProgram(const HeldByAnotherProgram&) = delete;
    HeldByAnotherProgram& operator=(const HeldByAnotherProgram&) = delete;

    bool held() const { return said_ == "held"; }

    // Ends the hold: the child lets go of the file when its input ends.
    void Release() {
        if (in_write_ != nullptr) CloseHandle(in_write_);
        in_write_ = nullptr;
        if (child_.hProcess == nullptr) return;
        if (WaitForSingleObject(child_.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(child_.hProcess, 1);
        CloseHandle(child_.hProcess);
        CloseHandle(child_.hThread);
        child_ = {};
    }

private:
    static fs::path Helper() {
        std::wstring self(MAX_PATH, L'\0');
        self.resize(GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
        return fs::path(self).parent_path() / L"hold_file.exe";
    }

    HANDLE in_write_ = nullptr;
    PROCESS_INFORMATION child_{};
    std::string said_;
};

// What a row sets up in an empty folder; the writer then sets
// Player/skill=2 in the campaign file there.
enum class Situation {
    ReadOnlyFile,               // the read-only attribute on the campaign file
    ReadOnlyFolder,             // the read-only attribute on its folder
    FolderRefusingFiles,        // a folder in which no file may be made
    ProgramFilesRefusingFiles,  // such a folder in Program Files
    HeldUnshared,               // another program holds the campaign file, sharing it with nobody
    TemporaryFileBeingDeleted,  // a writer is deleting the temporary file and never finishes
    FolderAtTemporaryName,      // a folder where the temporary file goes
    LeftoverTemporaryFile,      // a temporary file a crash left
    ReadOnlyTemporaryFile,      // a file with the read-only attribute where the temporary file goes
    NameAtTheLimit,             // a campaign file's name of 255 units
    NameOverTheLimit,           // one of 256
};

struct FaultCase {
    const char* name;
    Situation situation;
    std::size_t name_length;  // of the campaign file's name; "bob.cmg" when 0
    ProfileWriteStatus status;
    // The reason the player reads, or nullptr when the value is stored; "%1"
    // stands for the campaign file, "%2" for its temporary file and "%3" for
    // its folder, by path.
    const char* sentence;
    const char* bytes;    // the campaign file's bytes afterwards
    const char* listing;  // the folder's names afterwards, "%1" and "%2" as above, by name
    bool waits;           // whether the writer waits its full lock wait first
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

constexpr char kReadOnly[] = "%1 is read-only.";
constexpr char kLocked[] = "%1 is being written by another program; try again when it has finished.";
constexpr char kInTheWay[] =
    "%1 could not be written: %2, where the program keeps its temporary copy of the file, is "
    "something it cannot use. Move %2 away and try again.";
constexpr char kTooLong[] = "The name of %1 is longer than its disk allows.";

// `text` with "%1", "%2" and "%3" replaced.
std::string Filled(std::string text, const std::string& first, const std::string& second,
                   const std::string& third = {}) {
    for (const auto& [mark, by] : {std::pair{"%1", first}, std::pair{"%2", second}, std::pair{"%3", third}}) {
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size())) {
            text.replace(at, 2, by);
        }
    }
    return text;
}

class WindowsFaultTest : public ::testing::TestWithParam<FaultCase> {
protected:
    // Read-only files and folders cannot be removed as they are.
    void TearDown() override {
        std::error_code ignored;
        for (const auto& item : fs::recursive_directory_iterator(folder_.path(), ignored)) {
            SetFileAttributesW(item.path().c_str(), FILE_ATTRIBUTE_NORMAL);
        }
        SetFileAttributesW(folder_.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    }

    TemporaryFolder folder_;
};

TEST_P(WindowsFaultTest, GivesItsReasonAtOnceAndLeavesTheOldFile) {
    const FaultCase& c = GetParam();
    fs::path folder = folder_.path();
    const bool refusing_files =
        c.situation == Situation::FolderRefusingFiles || c.situation == Situation::ProgramFilesRefusingFiles;
    if (refusing_files) {
        const char* refusing = std::getenv(c.situation == Situation::FolderRefusingFiles
                                               ? "KESTAVON_FOLDER_REFUSING_FILES"
                                               : "KESTAVON_PROGRAM_FILES_FOLDER_REFUSING_FILES");
        if (refusing == nullptr) GTEST_SKIP() << "no folder that refuses new files was made for this run";
        folder = fs::u8path(refusing);
    }
    const std::string name = c.name_length == 0 ? "bob.cmg" : std::string(c.name_length - 4, 'b') + ".cmg";
    const fs::path file = folder / name;
    const std::string temporary_name = TemporaryName(name);
    const fs::path temporary = folder / temporary_name;
    if (c.situation != Situation::NameOverTheLimit && !refusing_files) {
        WriteBytes(file, kOld);
    }

    std::optional<HeldByAnotherProgram> holder;
    switch (c.situation) {
        case Situation::ReadOnlyFile:
            ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
            break;
        case Situation::ReadOnlyFolder:
            ASSERT_TRUE(SetFileAttributesW(folder.c_str(), FILE_ATTRIBUTE_READONLY));
            if ((GetFileAttributesW(folder.c_str()) & FILE_ATTRIBUTE_READONLY) == 0) {
                GTEST_SKIP() << "this system keeps no read-only attribute on a folder";
            }
            break;
        case Situation::FolderRefusingFiles:
        case Situation::ProgramFilesRefusingFiles:
            break;
        case Situation::HeldUnshared:
            holder.emplace(L"unshared", file);
            ASSERT_TRUE(holder->held());
            break;
        case Situation::TemporaryFileBeingDeleted:
            holder.emplace(L"deleting", temporary);
            ASSERT_TRUE(holder->held());
            break;
        case Situation::FolderAtTemporaryName:
            fs::create_directory(temporary);
            break;
        case Situation::LeftoverTemporaryFile:
            WriteBytes(temporary, "[Pla");
            break;
        case Situation::ReadOnlyTemporaryFile:
            WriteBytes(temporary, "[Pla");
            ASSERT_TRUE(SetFileAttributesW(temporary.c_str(), FILE_ATTRIBUTE_READONLY));
            break;
        case Situation::NameAtTheLimit:
        case Situation::NameOverTheLimit:
            break;
    }

    const auto start = std::chrono::steady_clock::now();
    const ProfileWriteOutcome outcome = SetProfileString("Player", "skill", "2", file);
    const auto took = std::chrono::steady_clock::now() - start;
    if (holder) holder->Release();

    EXPECT_EQ(outcome.status, c.status);
    if (c.sentence != nullptr) {
        CampaignWriteOutcome campaign;
        campaign.write = outcome;
        EXPECT_EQ(FailureReason(campaign),
                  Filled(c.sentence, file.u8string(), temporary.u8string(), folder.u8string()));
    }
    EXPECT_EQ(ReadBytes(file), c.bytes);
    EXPECT_EQ(TemporaryFolder::ListingOf(folder), Filled(c.listing, name, temporary_name));
    if (c.waits) {
        EXPECT_GE(took, kLockWait);
    } else {
        // A writer that waited for what cannot pass would take its whole
        // lock wait, however fast the machine.
        EXPECT_LT(took, kLockWait) << "the writer waited for what cannot pass";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowsFaultTest,
    ::testing::Values(
        FaultCase{"ReadOnlyFile", Situation::ReadOnlyFile, 0, ProfileWriteStatus::ReadOnly, kReadOnly, kOld,
                  "%1\n", false},
        // Windows keeps the attribute on a folder for its own display; it
        // stops no one writing there, and Wine does as Windows.
        FaultCase{"ReadOnlyFolderAttribute", Situation::ReadOnlyFolder, 0, ProfileWriteStatus::Set, nullptr,
                  kNew, "%1\n", false},
        FaultCase{"FolderRefusingNewFiles", Situation::FolderRefusingFiles, 0, ProfileWriteStatus::CannotWrite,
                  "You may not write in the folder %3.", "", "", false},
        // What the player can do, said plainly.
        FaultCase{"ProgramFilesFolderRefusingNewFiles", Situation::ProgramFilesRefusingFiles, 0,
                  ProfileWriteStatus::CannotWrite,
                  "You may not write in the folder %3: it lies in Program Files, where Windows lets only "
                  "administrators write. Choose a Campaigns folder that the simulator reads (Main › "
                  "Campaigns Folder...), start Kestavon as administrator, or give your Windows account the "
                  "right to write in that folder.",
                  "", "", false},
        FaultCase{"HeldByAnotherProgram", Situation::HeldUnshared, 0, ProfileWriteStatus::Locked, kLocked, kOld,
                  "%1\n", true},
        // Windows denies access to a file being deleted; Wine, which keeps no
        // pending deletion, a share with the program deleting it. Both pass
        // once that program lets go, and are waited for.
        FaultCase{"TemporaryFileStillBeingDeleted", Situation::TemporaryFileBeingDeleted, 0,
                  ProfileWriteStatus::Locked, kLocked, kOld, "%1\n", true},
        FaultCase{"FolderAtTheTemporaryName", Situation::FolderAtTemporaryName, 0,
                  ProfileWriteStatus::TemporaryFileInTheWay, kInTheWay, kOld, "%2\n%1\n", false},
        FaultCase{"TemporaryFileLeftByACrash", Situation::LeftoverTemporaryFile, 0, ProfileWriteStatus::Set,
                  nullptr, kNew, "%1\n", false},
        FaultCase{"ReadOnlyFileAtTheTemporaryName", Situation::ReadOnlyTemporaryFile, 0,
                  ProfileWriteStatus::TemporaryFileInTheWay, kInTheWay, kOld, "%2\n%1\n", false},
        FaultCase{"NameOf255Units", Situation::NameAtTheLimit, 255, ProfileWriteStatus::Set, nullptr, kNew,
                  "%1\n", false},
        FaultCase{"NameOf256Units", Situation::NameOverTheLimit, 256, ProfileWriteStatus::CannotWrite, kTooLong,
                  "", "", false}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace kestavon
