// The boxes the Generate Campaign command shows, in order, and the file.
#include "campaign_generation.h"

#include "code_page_scope.h"
#include "sample_entries.h"
#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include "file_size_limit.h"
#include "socket_at.h"

#include <sys/stat.h>
#endif

namespace kestavon {
namespace {

using testing::EmptyEntry;
using testing::FilledEntry;
using testing::Fixture;
using testing::ReadBytes;
using testing::TemporaryFolder;
using testing::WriteBytes;

using Box = std::pair<std::string, MessageStyle>;

class RecordingServices : public ToolkitServices {
public:
    explicit RecordingServices(std::string folder) : folder_(std::move(folder)) {}
    void ShowMessage(const std::string& prompt, MessageStyle style) override {
        boxes.emplace_back(prompt, style);
    }
    bool ConfirmDiscard(const std::string& question) override {
        ADD_FAILURE() << "Generate Campaign asked: " << question;
        return false;
    }
    std::string ApplicationFolder() const override { return folder_; }

    std::vector<Box> boxes;

private:
    std::string folder_;
};

const Box kNoName{"You must enter a campaign name!", MessageStyle::Warning};
const Box kNoAllegiance{"You must enter an allegiance code!", MessageStyle::Warning};
const Box kNoAircraft{"You must enter a player aircraft!", MessageStyle::Warning};
const Box kNoFileName{"You must enter a file name!", MessageStyle::Warning};
const Box kBadFileName{"The file name cannot contain any of these characters: \\ / : * ? \" < > |",
                       MessageStyle::Warning};
const Box kTooManyPilots{"Only the first 19 pilot names are written to the campaign file!",
                         MessageStyle::Warning};
const Box kTooManyMissions{"Only the first 51 mission filenames are written to the campaign file!",
                           MessageStyle::Warning};
const Box kBadDeviceName{
    "The file name cannot be a name that Windows reserves for a device (CON, PRN, AUX, NUL, COM1 to "
    "COM9, LPT1 to LPT9)!",
    MessageStyle::Warning};
const std::string kTroubleText =
    "Trouble encountered whe comleing the task.  Either caused by too many blank text fields or a "
    "tamped folder system.";
const Box kTrouble{kTroubleText, MessageStyle::Stop};

// The stop note with the reason under it.
Box Trouble(const std::string& reason) { return {kTroubleText + "\n" + reason, MessageStyle::Stop}; }

Box Located(const std::filesystem::path& path) {
    return {"You new campaign is located at: " + path.u8string(), MessageStyle::Information};
}

// An application folder with its Campaigns folder, as installed.
class GenerateCampaignTest : public ::testing::Test {
protected:
    GenerateCampaignTest() { std::filesystem::create_directory(campaigns_); }

    std::vector<Box> Run(const CampaignEntry& entry) {
        RecordingServices services(app_.path().string());
        written_ = GenerateCampaign(entry, services);
        return services.boxes;
    }

    bool written_ = false;  // what the last Run's command answered

    TemporaryFolder app_;
    const std::filesystem::path campaigns_ = app_ / "Campaigns";
};

TEST_F(GenerateCampaignTest, EverythingEmptyWarnsFiveTimesAndWritesNothing) {
    EXPECT_EQ(Run(CampaignEntry{}),
              (std::vector<Box>{kNoName, kNoAllegiance, kNoAircraft, kNoFileName, kTrouble}));
    EXPECT_TRUE(std::filesystem::is_empty(campaigns_));
}

TEST_F(GenerateCampaignTest, OnlyFileNameWarnsThenWritesEmptyValues) {
    EXPECT_EQ(Run(EmptyEntry()),
              (std::vector<Box>{kNoName, kNoAllegiance, kNoAircraft, Located(campaigns_ / "bob.cmg")}));
    EXPECT_EQ(ReadBytes(campaigns_ / "bob.cmg"), Fixture("empty.cmg"));
}

TEST_F(GenerateCampaignTest, FilledEntryShowsOnlyWhereTheFileIs) {
    EXPECT_EQ(Run(FilledEntry()), std::vector<Box>{Located(campaigns_ / "bob.cmg")});
    EXPECT_TRUE(written_);
    EXPECT_EQ(ReadBytes(campaigns_ / "bob.cmg"), Fixture("filled.cmg"));
}

TEST_F(GenerateCampaignTest, BlanksAreNotEmpty) {
    CampaignEntry entry = FilledEntry();
    entry.campaign_name = " ";
    entry.allegiance = " ";
    entry.aircraft = " ";
    entry.save_as = " ";
    EXPECT_EQ(Run(entry), std::vector<Box>{Located(campaigns_ / " .cmg")});
    EXPECT_TRUE(std::filesystem::exists(campaigns_ / " .cmg"));
}

// Each failure to store the file: the stop note, with the reason under it
// naming the file or folder, and the old file as it was.
enum class Failure {
    MissingCampaignsFolder,
    FolderInTheWay,
    ReadOnlyFile,
    Utf16File,
    PilotNameWithLineBreak,
    MissionFileNameWithZero,
    NamedPipe,
    Socket,
    FileSizeLimit,
    TooLargeFile,
    FolderAtTheTemporaryName,
};

struct ReasonCase {
    const char* name;
    Failure failure;
    const char* reason;  // "%1" stands for the Campaigns folder's path, "%2" for the file's
};

void PrintTo(const ReasonCase& c, std::ostream* out) { *out << c.name; }

class ReasonTest : public GenerateCampaignTest, public ::testing::WithParamInterface<ReasonCase> {};

TEST_P(ReasonTest, StopNoteTellsTheReason) {
    const ReasonCase& c = GetParam();
    const auto bob = campaigns_ / "bob.cmg";
    const std::string old = Fixture("empty.cmg");
    const std::string utf16("\xFF\xFE[\0", 4);
    std::string before;  // the file's bytes, which must stay
    CampaignEntry entry = FilledEntry();
    switch (c.failure) {
        case Failure::MissingCampaignsFolder: std::filesystem::remove(campaigns_); break;
        case Failure::FolderInTheWay: std::filesystem::create_directory(bob); break;
        case Failure::ReadOnlyFile:
            WriteBytes(bob, before = old);
            std::filesystem::permissions(bob, std::filesystem::perms(0444));
            break;
        case Failure::Utf16File: WriteBytes(bob, before = utf16); break;
        case Failure::PilotNameWithLineBreak:
            WriteBytes(bob, before = old);
            entry.pilot_names[1] = "Big\r\ngles";
            break;
        case Failure::MissionFileNameWithZero:
            WriteBytes(bob, before = old);
            entry.mission_files[2] = std::string("bob\0" "03.mis", 10);
            break;
        case Failure::NamedPipe:
#ifndef _WIN32
            ASSERT_EQ(mkfifo(bob.c_str(), 0644), 0);
#endif
            break;
        case Failure::Socket:
#ifndef _WIN32
            ASSERT_TRUE(testing::MakeSocketAt(bob));
#endif
            break;
        case Failure::FileSizeLimit: WriteBytes(bob, before = old); break;
        case Failure::TooLargeFile:
            WriteBytes(bob, old);
            std::filesystem::resize_file(bob, 16u * 1024u * 1024u + 1u);
            before = ReadBytes(bob);
            break;
        case Failure::FolderAtTheTemporaryName:
            WriteBytes(bob, before = old);
            std::filesystem::create_directory(campaigns_ / ".bob.cmg.tmp");
            break;
    }
    std::vector<Box> boxes;
    {
#ifndef _WIN32
        std::optional<testing::FileSizeLimit> limit;
        if (c.failure == Failure::FileSizeLimit) limit.emplace(old.size());
#endif
        boxes = Run(entry);
    }
    std::string reason = c.reason;
    for (const auto& [mark, path] : {std::pair{"%1", campaigns_}, std::pair{"%2", bob}}) {
        for (std::size_t at = reason.find(mark); at != std::string::npos; at = reason.find(mark)) {
            reason.replace(at, 2, path.u8string());
        }
    }
    EXPECT_EQ(boxes, std::vector<Box>{Trouble(reason)});
    EXPECT_FALSE(written_);
    if (!before.empty()) {
        EXPECT_EQ(ReadBytes(bob), before);
    }
    EXPECT_EQ(app_.Listing(), c.failure == Failure::MissingCampaignsFolder ? "" : "Campaigns\n");
}

const ReasonCase kReasonCases[] = {
    {"MissingCampaignsFolder", Failure::MissingCampaignsFolder, "The folder %1 does not exist."},
    {"FolderInTheWay", Failure::FolderInTheWay, "%2 is a folder, not a file."},
    {"ReadOnlyFile", Failure::ReadOnlyFile, "%2 is read-only."},
    {"Utf16File", Failure::Utf16File, "%2 is stored as UTF-16 text, which this program cannot update."},
    {"PilotNameWithLineBreak", Failure::PilotNameWithLineBreak, "The pilot name \"Big  gles\" holds a line break."},
    {"MissionFileNameWithZero", Failure::MissionFileNameWithZero,
     "The mission file name \"bob 03.mis\" holds a zero character."},
    {"TooLargeFile", Failure::TooLargeFile,
     "%2 is larger than 16 MB, far more than any campaign file holds, so it is not updated."},
#ifndef _WIN32
    {"NamedPipe", Failure::NamedPipe, "%2 is not a file but a named pipe."},
    {"Socket", Failure::Socket, "%2 is not a file but a socket."},
    {"FolderAtTheTemporaryName", Failure::FolderAtTheTemporaryName,
     "%2 could not be written: %1/.bob.cmg.tmp, where the program keeps its temporary copy of the file, is "
     "something it cannot use. Move %1/.bob.cmg.tmp away and try again."},
    {"FileSizeLimit", Failure::FileSizeLimit, "%2 would be larger than this system lets a file grow."},
#endif
};

INSTANTIATE_TEST_SUITE_P(Cases, ReasonTest, ::testing::ValuesIn(kReasonCases),
    [](const auto& row) { return std::string(row.param.name); });

#ifndef _WIN32
TEST_F(GenerateCampaignTest, LinkedCampaignFileIsUpdatedAtItsTarget) {
    TemporaryFolder simulator;
    WriteBytes(simulator / "bob.cmg", Fixture("empty.cmg"));
    std::filesystem::create_symlink(simulator / "bob.cmg", campaigns_ / "bob.cmg");
    EXPECT_EQ(Run(FilledEntry()), std::vector<Box>{Located(campaigns_ / "bob.cmg")});
    EXPECT_EQ(ReadBytes(simulator / "bob.cmg"), Fixture("filled.cmg"));
    EXPECT_TRUE(std::filesystem::is_symlink(campaigns_ / "bob.cmg"));
    EXPECT_EQ(simulator.Listing(), "bob.cmg\n");
}
#endif

TEST_F(GenerateCampaignTest, SecondRunUpdatesTheSameFile) {
    Run(FilledEntry());
    EXPECT_EQ(Run(EmptyEntry()).back(), Located(campaigns_ / "bob.cmg"));
    EXPECT_EQ(ReadBytes(campaigns_ / "bob.cmg"), Fixture("empty.cmg"));
}

TEST_F(GenerateCampaignTest, FileNameWithForbiddenCharacterIsRefused) {
    for (const std::string bad : {"a\\b", "a/b", "c:", "a*", "a?", "\"a\"", "<a", "a>", "a|b", "a\tb",
                                  "..\\..\\evil", "../evil"}) {
        CampaignEntry entry = FilledEntry();
        entry.save_as = bad;
        EXPECT_EQ(Run(entry), (std::vector<Box>{kBadFileName, kTrouble})) << bad;
    }
    EXPECT_TRUE(std::filesystem::is_empty(campaigns_));
    EXPECT_EQ(app_.Listing(), "Campaigns\n");
}

TEST_F(GenerateCampaignTest, DeviceNamesAreRefused) {
    for (const std::string device : {"CON", "con", "Prn", "aux", "NUL", "COM1", "com9", "LPT1", "lpt9",
                                     "nul.txt", "CON.a.b", "Com3 .x", "aux "}) {
        CampaignEntry entry = FilledEntry();
        entry.save_as = device;
        EXPECT_EQ(Run(entry), (std::vector<Box>{kBadDeviceName, kTrouble})) << device;
    }
    EXPECT_TRUE(std::filesystem::is_empty(campaigns_));
}

TEST_F(GenerateCampaignTest, NamesThatOnlyLookLikeDevicesAreKept) {
    for (const std::string name : {"CONSOLE", "COM0", "COM10", "LPT", "xCON", "con_1", "NULL.x", "my.con"}) {
        CampaignEntry entry = FilledEntry();
        entry.save_as = name;
        EXPECT_EQ(Run(entry), std::vector<Box>{Located(campaigns_ / (name + ".cmg"))}) << name;
    }
}

TEST_F(GenerateCampaignTest, NonAsciiFileNameIsKept) {
    CampaignEntry entry = FilledEntry();
    entry.save_as = "M\u00fcnchen";
    const auto path = campaigns_ / std::filesystem::u8path("M\u00fcnchen.cmg");
    EXPECT_EQ(Run(entry), std::vector<Box>{Located(path)});
    EXPECT_EQ(ReadBytes(path), Fixture("filled.cmg"));
}

struct ListCase {
    const char* name;
    std::size_t pilots;
    std::size_t missions;
    std::vector<Box> warnings;
};

void PrintTo(const ListCase& c, std::ostream* out) { *out << c.name; }

class ListLengthTest : public GenerateCampaignTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ListLengthTest, WarnsOfWhatTheFileCannotHold) {
    const ListCase& c = GetParam();
    CampaignEntry entry = FilledEntry();
    entry.pilot_names.assign(c.pilots, "pilot");
    entry.mission_files.assign(c.missions, "m.mis");
    std::vector<Box> expected = c.warnings;
    expected.push_back(Located(campaigns_ / "bob.cmg"));
    EXPECT_EQ(Run(entry), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ListLengthTest,
                         ::testing::Values(ListCase{"Full", 19, 51, {}},
                                           ListCase{"OnePilotTooMany", 20, 51, {kTooManyPilots}},
                                           ListCase{"OneMissionTooMany", 19, 52, {kTooManyMissions}},
                                           ListCase{"Both", 25, 60, {kTooManyPilots, kTooManyMissions}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(GenerateCampaignTest, ListWarningsComeAfterTheFileNameCheck) {
    CampaignEntry entry = FilledEntry();
    entry.save_as.clear();
    entry.pilot_names.assign(20, "pilot");
    EXPECT_EQ(Run(entry), (std::vector<Box>{kNoFileName, kTrouble}));
}

// The code page the file's text is stored in: on Windows the one it is set
// to (the tests run in 1252 and 1250), elsewhere Windows-1252 unless a test
// picks another.
std::string SystemCodePageName() {
#ifdef _WIN32
    return "Windows-" + std::to_string(GetACP());
#else
    return "Windows-1252";
#endif
}

const std::string kIvan = "\u0418\u0432\u0430\u043d \u041f\u0435\u0442\u0440\u043e\u0432";
const std::string kIvanLetters =
    "\u0418, \u0432, \u0430, \u043d, \u041f, \u0435, \u0442, \u0440, \u043e";

// A value holding a character the file cannot store, not even as a close
// one, stops the command before anything is written: the warning names the
// box, the value and the characters, the stop note says why.
struct UnstorableCase {
    const char* name;
    std::function<void(CampaignEntry&)> set;
    const char* label;
    const char* field;
    std::string value;
    std::string letters;
};

void PrintTo(const UnstorableCase& c, std::ostream* out) { *out << c.name; }

class UnstorableTest : public GenerateCampaignTest, public ::testing::WithParamInterface<UnstorableCase> {};

TEST_P(UnstorableTest, IsRefusedAndTheOldFileStays) {
    const UnstorableCase& c = GetParam();
    const auto bob = campaigns_ / "bob.cmg";
    WriteBytes(bob, Fixture("filled.cmg"));
    CampaignEntry entry = EmptyEntry();
    entry.campaign_name = "x";
    entry.allegiance = "1";
    entry.aircraft = "P51d";
    c.set(entry);
    EXPECT_EQ(Run(entry),
              (std::vector<Box>{
                  {std::string(c.label) + " \"" + c.value +
                       "\" holds characters that the campaign file cannot store in " +
                       SystemCodePageName() + ": " + c.letters + ". Nothing was written.",
                   MessageStyle::Warning},
                  Trouble(std::string("The ") + c.field + " \"" + c.value +
                          "\" holds characters that the file cannot store.")}));
    EXPECT_EQ(ReadBytes(bob), Fixture("filled.cmg"));
    EXPECT_EQ(TemporaryFolder::ListingOf(campaigns_), "bob.cmg\n");
}

const UnstorableCase kUnstorableCases[] = {
    {"CyrillicPilot", [](CampaignEntry& e) { e.pilot_names = {"Ace", kIvan}; }, "Player Name:", "pilot name",
     kIvan, kIvanLetters},
    {"ChineseCampaignName", [](CampaignEntry& e) { e.campaign_name = "\u65e5\u672c\u65e5"; }, "Campaign Name:",
     "campaign name", "\u65e5\u672c\u65e5", "\u65e5, \u672c"},
    {"EmojiMission", [](CampaignEntry& e) { e.mission_files = {"a.mis", "b\U0001F600.mis"}; },
     "Mission Filename:", "mission file name", "b\U0001F600.mis", "\U0001F600"},
    {"GreekOwner", [](CampaignEntry& e) { e.owner = "\u03b6\u03b7\u03bb\u03b7"; }, "Your Name:",
     "owner name", "\u03b6\u03b7\u03bb\u03b7", "\u03b6, \u03b7, \u03bb"},
};

INSTANTIATE_TEST_SUITE_P(Cases, UnstorableTest, ::testing::ValuesIn(kUnstorableCases),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(GenerateCampaignTest, UnstorableValueWritesNoNewFile) {
    CampaignEntry entry = FilledEntry();
    entry.next_campaign = kIvan;
    const std::vector<Box> boxes = Run(entry);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].first.rfind("Next Campaign: \"" + kIvan + "\" holds characters", 0), 0u);
    EXPECT_EQ(boxes[0].second, MessageStyle::Warning);
    EXPECT_TRUE(std::filesystem::is_empty(campaigns_));
}

TEST_F(GenerateCampaignTest, CloseCharactersAreStillStored) {
    CampaignEntry entry = FilledEntry();
    entry.pilot_names = {"\u0141ukasz \u017bak", "\uff21ce"};
    EXPECT_EQ(Run(entry), std::vector<Box>{Located(campaigns_ / "bob.cmg")});
}

TEST_F(GenerateCampaignTest, Utf8FileStoresEveryCharacter) {
    const auto bob = campaigns_ / "bob.cmg";
    WriteBytes(bob, "\xEF\xBB\xBF[Player]\r\nskill=1\r\n");
    CampaignEntry entry = FilledEntry();
    entry.pilot_names = {kIvan, "\u65e5\u672c"};
    EXPECT_EQ(Run(entry), std::vector<Box>{Located(bob)});
    const std::string text = ReadBytes(bob);
    EXPECT_NE(text.find("[Pilot.0]\r\nname=" + kIvan + "\r\n"), std::string::npos);
    EXPECT_NE(text.find("[Pilot.1]\r\nname=\u65e5\u672c\r\n"), std::string::npos);
}

#ifndef _WIN32
TEST_F(GenerateCampaignTest, RussianCodePageStoresCyrillicAsItsBytes) {
    testing::CodePageScope russian("ru_RU.UTF-8");
    CampaignEntry entry = FilledEntry();
    entry.pilot_names = {kIvan};
    EXPECT_EQ(Run(entry), std::vector<Box>{Located(campaigns_ / "bob.cmg")});
    EXPECT_NE(ReadBytes(campaigns_ / "bob.cmg").find("[Pilot.0]\r\nname=\xC8\xE2\xE0\xED \xCF\xE5\xF2\xF0\xEE\xE2\r\n"),
              std::string::npos);
}

TEST_F(GenerateCampaignTest, MultiByteLocaleIsNamedInTheWarning) {
    testing::CodePageScope japanese("ja_JP.UTF-8");
    CampaignEntry entry = FilledEntry();
    entry.campaign_name = "\u65e5\u672c";
    EXPECT_EQ(Run(entry).front(),
              Box("Campaign Name: \"\u65e5\u672c\" holds characters that the campaign file cannot store in "
                  "Windows-1252: \u65e5, \u672c. Your system's language uses code page 932, which Kestavon "
                  "cannot write, so it writes Windows-1252. Nothing was written.",
                  MessageStyle::Warning));
}
#endif

}  // namespace
}  // namespace kestavon
