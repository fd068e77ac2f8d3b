// The boxes the Generate Campaign command shows, in order, and the file.
#include "campaign_generation.h"

#include "campaign_file.h"
#include "campaign_reader.h"
#include "fingerprint.h"

#include "code_page_scope.h"
#include "recording_services.h"
#include "sample_entries.h"
#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <ostream>
#include <optional>
#include <thread>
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
using testing::RecordingServices;
using testing::TemporaryFolder;
using testing::WriteBytes;

using Box = testing::RecordedBox;

// The campaign file at `path` as a window knows it once filled from it.
KnownCampaign Opened(const std::filesystem::path& path) {
    return KnownCampaign{path, ReadCampaignFile(path).fingerprint};
}

// A box is a pair of text and style, and the tests compare both exactly. Any change to the wording
// of a note, even to one letter, has to be made here as well.
const Box kNoName{"You must enter a campaign name!", MessageStyle::Warning};
const Box kNoAllegiance{"You must enter an allegiance code!", MessageStyle::Warning};
const Box kNoAircraft{"You must enter a player aircraft!", MessageStyle::Warning};
const Box kNoFileName{"You must enter a file name!", MessageStyle::Warning};
const Box kBadFileName{"The file name cannot contain any of these characters: \\ / : * ? \" < > |",
                       MessageStyle::Warning};
// The 19 names are those of the sections Pilot.0 to Pilot.18.
const Box kTooManyPilots{"Only the first 19 pilot names are written to the campaign file!",
                         MessageStyle::Warning};
// The 51 file names are those of the keys mission.0 to mission.50.
const Box kTooManyMissions{"Only the first 51 mission filenames are written to the campaign file!",
                           MessageStyle::Warning};
const Box kBadDeviceName{
    "The file name cannot be a name that Windows reserves for a device (CON, PRN, AUX, NUL, COM1 to "
    "COM9, LPT1 to LPT9)!",
    MessageStyle::Warning};
// Used in two ways: alone in kTrouble, after a warning about the file name has told the cause, and
// as the first line of Trouble, which puts the reason on a second line.
const std::string kTroubleText =
    "Trouble encountered whe comleing the task.  Either caused by too many blank text fields or a "
    "tamped folder system.";
const Box kTrouble{kTroubleText, MessageStyle::Stop};

// The stop note with the reason under it.
Box Trouble(const std::string& reason) { return {kTroubleText + "\n" + reason, MessageStyle::Stop}; }

// The path is shown as UTF-8 whatever the platform's own path encoding. Joining it to a
// std::string relies on u8string returning one, as it does up to C++17.
Box Located(const std::filesystem::path& path) {
    return {"You new campaign is located at: " + path.u8string(), MessageStyle::Information};
}

// An application folder with its Campaigns folder, as installed.
class GenerateCampaignTest : public ::testing::Test {
protected:
    GenerateCampaignTest() { std::filesystem::create_directory(campaigns_); }

    std::vector<Box> Run(const CampaignEntry& entry) {
        RecordingServices services(app_.path().string());
        services.answer = answer_;
        services.while_open = while_open_;
        const std::optional<KnownCampaign> written = GenerateCampaign(entry, campaigns_, services, known_);
        written_ = written.has_value();
        if (written) known_ = written;  // as the window keeps it
        questions_ = services.questions;
        return services.boxes;
    }

    bool written_ = false;  // what the last Run's command answered
    bool answer_ = true;    // how the next Run's questions are answered
    std::function<void()> while_open_;  // what happens while its boxes are open
    std::vector<std::pair<std::string, std::string>> questions_;  // the last Run's
    std::optional<KnownCampaign> known_;  // the window's campaign file, kept between runs

    TemporaryFolder app_;
    const std::filesystem::path campaigns_ = CampaignsFolderBesideProgram(app_.path().u8string());
};

// The checks do not stop at the first empty value: all four warnings appear in a fixed order, and
// the stop note follows because there is no name to write under.
TEST_F(GenerateCampaignTest, EverythingEmptyWarnsFiveTimesAndWritesNothing) {
    EXPECT_EQ(Run(CampaignEntry{}),
              (std::vector<Box>{kNoName, kNoAllegiance, kNoAircraft, kNoFileName, kTrouble}));
    EXPECT_TRUE(std::filesystem::is_empty(campaigns_));
}

// An empty name, allegiance or aircraft brings a warning but does not stop the command. Only the
// file name is indispensable.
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

// A Campaigns folder the player chose, away from the program: the file goes
// there and the note names it; the folder beside the program is left alone.
TEST_F(GenerateCampaignTest, AChosenFolderIsWrittenIntoAndNamed) {
    TemporaryFolder chosen;
    RecordingServices services(app_.path().string());
    ASSERT_TRUE(GenerateCampaign(FilledEntry(), chosen.path(), services, std::nullopt).has_value());
    EXPECT_EQ(services.boxes, std::vector<Box>{Located(chosen / "bob.cmg")});
    EXPECT_EQ(ReadBytes(chosen / "bob.cmg"), Fixture("filled.cmg"));
    EXPECT_TRUE(std::filesystem::is_empty(campaigns_));
}

// The campaign the window came from, beside the program, is copied into the
// chosen folder with its own lines, and stays as it was.
TEST_F(GenerateCampaignTest, ACampaignFromBesideTheProgramIsCopiedIntoTheChosenFolder) {
    TemporaryFolder chosen;
    const auto source = campaigns_ / "kursk.cmg";
    WriteBytes(source, "; mine\n[Campaign Global Info]\nallegiance=1\n");
    RecordingServices services(app_.path().string());
    CampaignEntry entry = FilledEntry();
    entry.save_as = "kursk";
    ASSERT_TRUE(GenerateCampaign(entry, chosen.path(), services, Opened(source)).has_value());
    const Box copied{Located(chosen / "kursk.cmg").first + "\nIt was copied from " + source.u8string() +
                         ", keeping that file's comments and other lines; that file itself is unchanged.",
                     MessageStyle::Information};
    EXPECT_EQ(services.boxes, std::vector<Box>{copied});
    EXPECT_EQ(ReadBytes(chosen / "kursk.cmg").rfind("; mine\n[Campaign Global Info]\n", 0), 0u);
    EXPECT_EQ(ReadBytes(source), "; mine\n[Campaign Global Info]\nallegiance=1\n");
}

// A chosen folder that has gone is neither made again nor replaced by
// another: nothing is written anywhere, and the stop note names it.
TEST_F(GenerateCampaignTest, AMissingChosenFolderWritesNothingAnywhere) {
    TemporaryFolder parent;
    const auto chosen = parent / "Campaigns";
    RecordingServices services(app_.path().string());
    EXPECT_FALSE(GenerateCampaign(FilledEntry(), chosen, services, std::nullopt).has_value());
    EXPECT_EQ(services.boxes, std::vector<Box>{Trouble("The folder " + chosen.u8string() + " does not exist.")});
    EXPECT_EQ(parent.Listing(), "");
    EXPECT_TRUE(std::filesystem::is_empty(campaigns_));
}

// A value of one blank counts as entered and is not trimmed, so there is no warning and the file
// is called " .cmg".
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
    CampaignsIsAFile,
    FolderInTheWay,
    ReadOnlyFile,
    Utf16File,
    PilotNameWithLineBreak,
    MissionFileNameWithZero,
    NamedPipe,
    Socket,
    FileSizeLimit,
    TooLargeFile,
    // A folder stands at .bob.cmg.tmp, where the program would put its temporary copy.
    FolderAtTheTemporaryName,
};

struct ReasonCase {
    const char* name;
    Failure failure;
    const char* reason;  // "%1" stands for the Campaigns folder's path, "%2" for the file's
};

// GoogleTest finds this by the argument's type and prints the row's name in its messages instead
// of the bytes of the struct.
void PrintTo(const ReasonCase& c, std::ostream* out) { *out << c.name; }

// The base fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in Test a second time.
class ReasonTest : public GenerateCampaignTest, public ::testing::WithParamInterface<ReasonCase> {
protected:
    // With `pilot`, the entry also holds a pilot name that Windows-1252
    // cannot store, which must not hide why the file cannot be written.
    void Check(const std::string& pilot);
};

// An empty string adds no extra pilot.
TEST_P(ReasonTest, StopNoteTellsTheReason) { Check({}); }

// Sets up the failure in the Campaigns folder, runs the command once, then compares the one stop
// note, the old bytes and the application folder's listing.
void ReasonTest::Check(const std::string& pilot) {
    const ReasonCase& c = GetParam();
    const auto bob = campaigns_ / "bob.cmg";
    const std::string old = Fixture("empty.cmg");
    // The byte order mark of little-endian UTF-16, then "[" as two bytes. The length of 4 is given
    // because the string would otherwise end at the zero byte.
    const std::string utf16("\xFF\xFE[\0", 4);
    // Stays empty for the cases that have no old file to compare, and the comparison below is then
    // skipped.
    std::string before;  // the file's bytes, which must stay
    // Differs from bob only where Campaigns itself is the file.
    std::filesystem::path kept = bob;  // that file
    CampaignEntry entry = FilledEntry();
    switch (c.failure) {
        case Failure::MissingCampaignsFolder: std::filesystem::remove(campaigns_); break;
        case Failure::CampaignsIsAFile:
            std::filesystem::remove(campaigns_);
            // The assignments inside the call record what is written and where, so the check at
            // the end looks at this file instead of bob.cmg.
            WriteBytes(kept = campaigns_, before = "not a folder\r\n");
            break;
        case Failure::FolderInTheWay: std::filesystem::create_directory(bob); break;
        case Failure::ReadOnlyFile:
            WriteBytes(bob, before = old);
            // Set after the bytes are written, since the mode takes the write permission away from
            // everyone, this test included.
            std::filesystem::permissions(bob, std::filesystem::perms(0444));
            break;
        case Failure::Utf16File: WriteBytes(bob, before = utf16); break;
        case Failure::PilotNameWithLineBreak:
            WriteBytes(bob, before = old);
            // In the expected reason the carriage return and the line feed each become a blank,
            // hence the two blanks in "Big  gles". The note itself stays on one line.
            entry.pilot_names[1] = "Big\r\ngles";
            break;
        case Failure::MissionFileNameWithZero:
            WriteBytes(bob, before = old);
            // The literal is split because "\003" would be read as a single octal escape. The
            // length of 10 counts the zero: three letters, the zero, then "03.mis". Without it the
            // string would end after "bob".
            entry.mission_files[2] = std::string("bob\0" "03.mis", 10);
            break;
        case Failure::NamedPipe:
#ifndef _WIN32
            // An ordinary open of a pipe for reading waits until something opens it for writing,
            // so a command that tried that would hang here instead of reporting the reason.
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
            // One byte over the limit: 16 * 1024 * 1024 + 1 = 16777217. The file is extended with
            // zero bytes, which is why the bytes to compare are read back from it instead of taken
            // from the old text.
            std::filesystem::resize_file(bob, 16u * 1024u * 1024u + 1u);
            before = ReadBytes(bob);
            break;
        case Failure::FolderAtTheTemporaryName:
            WriteBytes(bob, before = old);
            // The temporary copy cannot be created where a folder stands, so the command fails
            // before it touches bob.cmg.
            std::filesystem::create_directory(campaigns_ / ".bob.cmg.tmp");
            break;
    }
    if (!pilot.empty()) entry.pilot_names.push_back(pilot);
    std::vector<Box> boxes;
    {
#ifndef _WIN32
        // Optional, so that the limit holds in its own case only. Declared inside this block, it
        // ends right after the run and cannot disturb the checks that follow.
        std::optional<testing::FileSizeLimit> limit;
        if (c.failure == Failure::FileSizeLimit) limit.emplace(old.size());
#endif
        boxes = Run(entry);
    }
    std::string reason = c.reason;
    for (const auto& [mark, path] : {std::pair{"%1", campaigns_}, std::pair{"%2", bob}}) {
        // Replaces each mark wherever it occurs, as in the reason that names %1 twice. The search
        // starts again from the front each time, so the paths must not contain a mark themselves
        // or the loop would not end.
        for (std::size_t at = reason.find(mark); at != std::string::npos; at = reason.find(mark)) {
            reason.replace(at, 2, path.u8string());
        }
    }
    // Exactly one box: a failure to store the file brings no input warning and no note of where
    // the file is.
    EXPECT_EQ(boxes, std::vector<Box>{Trouble(reason)});
    EXPECT_FALSE(written_);
    if (!before.empty()) {
        EXPECT_EQ(ReadBytes(kept), before);
    }
    // The command adds nothing to the application folder and does not create a missing Campaigns
    // folder.
    EXPECT_EQ(app_.Listing(), c.failure == Failure::MissingCampaignsFolder ? "" : "Campaigns\n");
}

// The rows inside the #ifndef need pipes, sockets or a file size limit, or name a path with a
// forward slash, so they run on other systems than Windows only.
const ReasonCase kReasonCases[] = {
    {"MissingCampaignsFolder", Failure::MissingCampaignsFolder, "The folder %1 does not exist."},
    {"CampaignsIsAFile", Failure::CampaignsIsAFile,
     "%1 is a file, not the folder that campaign files are written into."},
    {"FolderInTheWay", Failure::FolderInTheWay, "%2 is a folder, not a file."},
    {"ReadOnlyFile", Failure::ReadOnlyFile, "%2 is read-only."},
    {"Utf16File", Failure::Utf16File, "%2 is stored as UTF-16 text, which this program can neither read nor update."},
    {"PilotNameWithLineBreak", Failure::PilotNameWithLineBreak, "The pilot name \"Big  gles\" holds a line break."},
    {"MissionFileNameWithZero", Failure::MissionFileNameWithZero,
     "The mission file name \"bob 03.mis\" holds a zero character."},
    {"TooLargeFile", Failure::TooLargeFile,
     "%2 is larger than 16 MB, far more than any campaign file holds, so it is neither read nor updated."},
#ifndef _WIN32
    {"NamedPipe", Failure::NamedPipe, "%2 is not a file but a named pipe."},
    {"Socket", Failure::Socket, "%2 is not a file but a socket."},
    {"FolderAtTheTemporaryName", Failure::FolderAtTheTemporaryName,
     "%2 could not be written: %1/.bob.cmg.tmp, where the program keeps its temporary copy of the file, is "
     "something it cannot use. Move %1/.bob.cmg.tmp away and try again."},
    {"FileSizeLimit", Failure::FileSizeLimit, "%2 would be larger than this system lets a file grow."},
#endif
};

// The row's name becomes the end of the test's name, such as StopNoteTellsTheReason/ReadOnlyFile.
// GoogleTest wants these names unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, ReasonTest, ::testing::ValuesIn(kReasonCases),
    [](const auto& row) { return std::string(row.param.name); });

// A file that cannot be opened for writing is reported as such, not as
// letters it could not hold. (A refused value, and a failure met only while
// writing, such as a read-only file or the size limit, come after the
// letters are checked.)
class OpeningFailureTest : public ReasonTest {};

// Adds a Cyrillic pilot name to each case and still expects the same single box as without it: no
// warning about letters comes first or instead.
TEST_P(OpeningFailureTest, ComesBeforeLettersTheFileCannotHold) { Check("\u0418\u0432\u0430\u043d"); }

// Takes the rows from kReasonCases and leaves out the four failures found after the letters are
// checked. A failure added to the table lands here by default, so one that is met later has to be
// added to the exceptions.
std::vector<ReasonCase> OpeningFailures() {
    std::vector<ReasonCase> cases;
    for (const ReasonCase& c : kReasonCases) {
        switch (c.failure) {
            case Failure::PilotNameWithLineBreak:
            case Failure::MissionFileNameWithZero:
            case Failure::ReadOnlyFile:
            case Failure::FileSizeLimit: break;
            default: cases.push_back(c);
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, OpeningFailureTest, ::testing::ValuesIn(OpeningFailures()),
    [](const auto& row) { return std::string(row.param.name); });

#ifndef _WIN32
TEST_F(GenerateCampaignTest, LinkedCampaignFileIsUpdatedAtItsTarget) {
    TemporaryFolder simulator;
    WriteBytes(simulator / "bob.cmg", Fixture("empty.cmg"));
    // Campaigns holds only a link. Putting a new file in the link's place would leave the
    // simulator's own copy old, so the target must change, the link stay a link, and no temporary
    // file remain in the target's folder.
    std::filesystem::create_symlink(simulator / "bob.cmg", campaigns_ / "bob.cmg");
    EXPECT_EQ(Run(FilledEntry()), std::vector<Box>{Located(campaigns_ / "bob.cmg")});
    EXPECT_EQ(ReadBytes(simulator / "bob.cmg"), Fixture("filled.cmg"));
    EXPECT_TRUE(std::filesystem::is_symlink(campaigns_ / "bob.cmg"));
    EXPECT_EQ(simulator.Listing(), "bob.cmg\n");
}
#endif

TEST_F(GenerateCampaignTest, SecondRunUpdatesTheSameFile) {
    Run(FilledEntry());
    // Only the last box is compared, since the empty values bring their three warnings first.
    EXPECT_EQ(Run(EmptyEntry()).back(), Located(campaigns_ / "bob.cmg"));
    EXPECT_EQ(ReadBytes(campaigns_ / "bob.cmg"), Fixture("empty.cmg"));
}

TEST_F(GenerateCampaignTest, FileNameWithForbiddenCharacterIsRefused) {
    // The tab is refused with the same note although the note does not list it. The last two names
    // try to climb out of the Campaigns folder.
    for (const std::string bad : {"a\\b", "a/b", "c:", "a*", "a?", "\"a\"", "<a", "a>", "a|b", "a\tb",
                                  "..\\..\\evil", "../evil"}) {
        CampaignEntry entry = FilledEntry();
        entry.save_as = bad;
        EXPECT_EQ(Run(entry), (std::vector<Box>{kBadFileName, kTrouble})) << bad;
    }
    EXPECT_TRUE(std::filesystem::is_empty(campaigns_));
    // "../evil" would have put its file here, beside Campaigns.
    EXPECT_EQ(app_.Listing(), "Campaigns\n");
}

TEST_F(GenerateCampaignTest, DeviceNamesAreRefused) {
    // Upper and lower case count alike, and neither an extension nor blanks change the outcome:
    // "CON.a.b" is taken as CON, "Com3 .x" as COM3 and "aux " as AUX.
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
        known_.reset();  // a new window each time
        CampaignEntry entry = FilledEntry();
        entry.save_as = name;
        EXPECT_EQ(Run(entry), std::vector<Box>{Located(campaigns_ / (name + ".cmg"))}) << name;
    }
}

TEST_F(GenerateCampaignTest, NonAsciiFileNameIsKept) {
    CampaignEntry entry = FilledEntry();
    entry.save_as = "M\u00fcnchen";
    // u8path reads the name as UTF-8 on every platform; a path made from the plain string would be
    // read in the system code page on Windows.
    const auto path = campaigns_ / std::filesystem::u8path("M\u00fcnchen.cmg");
    EXPECT_EQ(Run(entry), std::vector<Box>{Located(path)});
    // The same bytes as for bob.cmg: the file's name is not part of its content.
    EXPECT_EQ(ReadBytes(path), Fixture("filled.cmg"));
}

struct ListCase {
    const char* name;
    std::size_t pilots;
    std::size_t missions;
    // The boxes expected before the one that tells where the file is.
    std::vector<Box> warnings;
};

void PrintTo(const ListCase& c, std::ostream* out) { *out << c.name; }

class ListLengthTest : public GenerateCampaignTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ListLengthTest, WarnsOfWhatTheFileCannotHold) {
    const ListCase& c = GetParam();
    CampaignEntry entry = FilledEntry();
    // The same name over and over: the warnings go by the length of the list, not by different
    // names.
    entry.pilot_names.assign(c.pilots, "pilot");
    entry.mission_files.assign(c.missions, "m.mis");
    std::vector<Box> expected = c.warnings;
    expected.push_back(Located(campaigns_ / "bob.cmg"));
    EXPECT_EQ(Run(entry), expected);
}

// 19 pilots and 51 missions are the most that pass without a warning, and one more of either
// brings its own. With both lists too long, the pilots' warning comes first. The file is written
// in all four cases.
INSTANTIATE_TEST_SUITE_P(Cases, ListLengthTest,
                         ::testing::Values(ListCase{"Full", 19, 51, {}},
                                           ListCase{"OnePilotTooMany", 20, 51, {kTooManyPilots}},
                                           ListCase{"OneMissionTooMany", 19, 52, {kTooManyMissions}},
                                           ListCase{"Both", 25, 60, {kTooManyPilots, kTooManyMissions}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(GenerateCampaignTest, ListWarningsComeAfterTheFileNameCheck) {
    CampaignEntry entry = FilledEntry();
    entry.save_as.clear();
    // One pilot too many would bring a warning, but the command stops at the missing file name
    // before it looks at the lists.
    entry.pilot_names.assign(20, "pilot");
    EXPECT_EQ(Run(entry), (std::vector<Box>{kNoFileName, kTrouble}));
}

// With a missions folder known, the mission files written that it lacks are
// listed in one warning after the input warnings; the file is written.
TEST_F(GenerateCampaignTest, MissionsNotInTheMissionsFolderAreListedAndTheFileWritten) {
    CampaignEntry entry = FilledEntry();
    entry.campaign_name.clear();
    entry.mission_files = {"here.mis", "gone1.mis", "HERE.MIS", "gone2.mis"};
    const MissionFolderListing listing("C:\\Sim\\Missions", {"Here.mis"});
    RecordingServices services(app_.path().string());
    EXPECT_TRUE(GenerateCampaign(entry, campaigns_, services, known_, &listing).has_value());
    const Box not_found{"These mission files are not in the missions folder C:\\Sim\\Missions, so the "
                        "simulator will not find them:\ngone1.mis\ngone2.mis",
                        MessageStyle::Warning};
    EXPECT_EQ(services.boxes, (std::vector<Box>{kNoName, not_found, Located(campaigns_ / "bob.cmg")}));
}

TEST_F(GenerateCampaignTest, EveryMissionFoundGivesNoWarning) {
    CampaignEntry entry = FilledEntry();
    entry.mission_files = {"a.mis", "A.MIS"};
    const MissionFolderListing listing("M", {"a.mis"});
    RecordingServices services(app_.path().string());
    EXPECT_TRUE(GenerateCampaign(entry, campaigns_, services, known_, &listing).has_value());
    EXPECT_EQ(services.boxes, std::vector<Box>{Located(campaigns_ / "bob.cmg")});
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
// Each character that cannot be stored is listed once, in the order it first appears: the name has
// ten letters, one of them twice, so nine are listed. The blank can be stored and is left out.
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
    std::string way_out;  // where the program is told the code page
};

void PrintTo(const UnstorableCase& c, std::ostream* out) { *out << c.name; }

// How the player could store the characters: on Windows, letters of the
// code page it is set to, which the simulator reads.
std::string WayOut(const UnstorableCase& c) {
#ifdef _WIN32
    static_cast<void>(c);
    return " The simulator reads the file in the code page Windows is set to, so the values must be in "
           "letters it holds.";
#else
    return c.way_out;
#endif
}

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
                       SystemCodePageName() + ": " + c.letters + "." + WayOut(c) + " Nothing was written.",
                   MessageStyle::Warning},
                  Trouble(std::string("The ") + c.field + " \"" + c.value +
                          "\" holds characters that the file cannot store.")}));
    EXPECT_EQ(ReadBytes(bob), Fixture("filled.cmg"));
    EXPECT_EQ(TemporaryFolder::ListingOf(campaigns_), "bob.cmg\n");
}

const std::string kNoCodePage = " No code page that Kestavon writes holds them all.";

const UnstorableCase kUnstorableCases[] = {
    {"CyrillicPilot", [](CampaignEntry& e) { e.pilot_names = {"Ace", kIvan}; }, "Player Name:", "pilot name",
     kIvan, kIvanLetters,
     " To store them, start Kestavon with --code-page 1251, or in a locale whose language uses code page "
     "1251 (Cyrillic), such as ru_RU.UTF-8, and run the simulator in that locale too."},
    {"ChineseCampaignName", [](CampaignEntry& e) { e.campaign_name = "\u65e5\u672c\u65e5"; }, "Campaign Name:",
     "campaign name", "\u65e5\u672c\u65e5", "\u65e5, \u672c", kNoCodePage},
    {"EmojiMission", [](CampaignEntry& e) { e.mission_files = {"a.mis", "b\U0001F600.mis"}; },
     "Mission Filename:", "mission file name", "b\U0001F600.mis", "\U0001F600", kNoCodePage},
    {"GreekOwner", [](CampaignEntry& e) { e.owner = "\u03b6\u03b7\u03bb\u03b7"; }, "Your Name:",
     "owner name", "\u03b6\u03b7\u03bb\u03b7", "\u03b6, \u03b7, \u03bb",
     " To store them, start Kestavon with --code-page 1253, or in a locale whose language uses code page "
     "1253 (Greek), such as el_GR.UTF-8, and run the simulator in that locale too."},
};

INSTANTIATE_TEST_SUITE_P(Cases, UnstorableTest, ::testing::ValuesIn(kUnstorableCases),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(GenerateCampaignTest, UnstorableValueWritesNoNewFile) {
    CampaignEntry entry = FilledEntry();
    entry.next_campaign = kIvan;
    const std::vector<Box> boxes = Run(entry);
    ASSERT_EQ(boxes.size(), 2u);
    // With a start position of 0, rfind gives 0 only when the text begins with this, so the rest
    // of the warning is left to the tests above.
    EXPECT_EQ(boxes[0].first.rfind("Next Campaign: \"" + kIvan + "\" holds characters", 0), 0u);
    EXPECT_EQ(boxes[0].second, MessageStyle::Warning);
    EXPECT_TRUE(std::filesystem::is_empty(campaigns_));
}

// Letters the code page stores as close ones are shown, value by value,
// before anything is written; the user may go back.
TEST_F(GenerateCampaignTest, CloseLettersAreShownBeforeWriting) {
#ifdef _WIN32
    // In another code page other letters would be replaced, so the question would read
    // differently.
    if (GetACP() != 1252) GTEST_SKIP() << "the system code page is not Windows-1252";
#endif
    const std::string question =
        "The campaign file stores its text in Windows-1252, which lacks some of the letters typed. "
        "These values will be stored with the closest letters it has:\n"
        "Player Name: \"\u0141ukasz \u017bak\" as \"Lukasz Zak\" (\u0141 as L, \u017b as Z)\n"
        "Player Name: \"Ji\u0159\u00ed \u0158eho\u0159\" as \"Jir\u00ed Rehor\" (\u0159 as r, \u0158 as R)\n"
        "Your Name: \"\uff21ce\" as \"Ace\" (\uff21 as A)\n"
        "Write the campaign with these letters?";
    CampaignEntry entry = FilledEntry();
    // The third name repeats the first, and the question shows the two as one line.
    entry.pilot_names = {"\u0141ukasz \u017bak", "Ji\u0159\u00ed \u0158eho\u0159", "\u0141ukasz \u017bak"};
    entry.owner = "\uff21ce";

    answer_ = false;
    // Going back is not an error: no box follows the question, not even the stop note, and no file
    // appears.
    EXPECT_TRUE(Run(entry).empty());
    EXPECT_FALSE(written_);
    EXPECT_EQ(questions_, (std::vector<std::pair<std::string, std::string>>{{question, "Write"}}));
    EXPECT_TRUE(std::filesystem::is_empty(campaigns_));

    answer_ = true;
    // The question comes again on the next run, since the earlier answer is not remembered.
    EXPECT_EQ(Run(entry), std::vector<Box>{Located(campaigns_ / "bob.cmg")});
    EXPECT_EQ(questions_, (std::vector<std::pair<std::string, std::string>>{{question, "Write"}}));
    EXPECT_NE(ReadBytes(campaigns_ / "bob.cmg").find("[Pilot.1]\r\nname=Jir\xED Rehor\r\n"), std::string::npos);
}

TEST_F(GenerateCampaignTest, LettersStoredAsTheyAreAskNothing) {
    CampaignEntry entry = FilledEntry();
    // These letters are in both Windows-1252 and Windows-1250, so the test holds in each code page
    // the tests run in.
    entry.pilot_names = {"J\u00fcrgen", "Ren\u00e9e"};
    EXPECT_EQ(Run(entry), std::vector<Box>{Located(campaigns_ / "bob.cmg")});
    EXPECT_TRUE(questions_.empty());
}

TEST_F(GenerateCampaignTest, Utf8FileStoresEveryCharacter) {
    const auto bob = campaigns_ / "bob.cmg";
    // The three bytes in front are the UTF-8 byte order mark. The file keeps that encoding when it
    // is updated, so names that the code page lacks are stored as they were typed, without a
    // refusal.
    WriteBytes(bob, "\xEF\xBB\xBF[Player]\r\nskill=1\r\n");
    CampaignEntry entry = FilledEntry();
    entry.pilot_names = {kIvan, "\u65e5\u672c"};
    EXPECT_EQ(Run(entry), std::vector<Box>{Located(bob)});
    const std::string text = ReadBytes(bob);
    EXPECT_NE(text.find("[Pilot.0]\r\nname=" + kIvan + "\r\n"), std::string::npos);
    EXPECT_NE(text.find("[Pilot.1]\r\nname=\u65e5\u672c\r\n"), std::string::npos);
}

// What stands under the Save As name before Generate Campaign: another
// campaign, a file that is no campaign, or the window's own campaign changed
// by another program since it was written. Each is replaced only when the
// user says so; Cancel leaves everything as it was, without a stop note.
struct StandingCase {
    const char* name;
    // Puts the file in place. Calling `generate` runs the command once, which makes the file the
    // window's own; rows that do not call it leave the window without a campaign file.
    std::function<void(const std::filesystem::path& bob, std::function<void()> generate)> set_up;
    std::string question;  // with "FILE" for the file's path
};

const StandingCase kStandingCases[] = {
    {"AnotherCampaign",
     [](const auto& bob, auto) { WriteBytes(bob, Fixture("filled.cmg")); },
     "The campaign file FILE already exists and holds the campaign \"Battle of Britain\". Replace it "
     "with the campaign in this window?"},
    {"CampaignWithoutName",
     [](const auto& bob, auto) { WriteBytes(bob, Fixture("empty.cmg")); },
     "The campaign file FILE already exists and holds another campaign. Replace it with the campaign "
     "in this window?"},
    {"NoCampaign",
     [](const auto& bob, auto) { WriteBytes(bob, "Shopping list\r\n"); },
     "The file FILE already exists. Replace it with the campaign in this window?"},
    {"OwnCampaignChangedSince",
     [](const auto& bob, auto generate) {
         // The order matters: first the window writes the file and remembers it, then the added
         // comment line makes the bytes differ from what it wrote.
         generate();
         WriteBytes(bob, ReadBytes(bob) + "; edited by hand\r\n");
     },
     "The campaign file FILE has been changed by another program since Kestavon opened or wrote it. "
     "Replace it with the campaign in this window?"},
    {"OwnCampaignChangedKeepingItsLength",
     [](const auto& bob, auto generate) {
         generate();
         std::string text = ReadBytes(bob);
         text.replace(text.find("name=Ace"), 8, "name=Axe");
         WriteBytes(bob, text);
     },
     "The campaign file FILE has been changed by another program since Kestavon opened or wrote it. "
     "Replace it with the campaign in this window?"},
};

void PrintTo(const StandingCase& row, std::ostream* out) { *out << row.name; }

class StandingTest : public GenerateCampaignTest, public ::testing::WithParamInterface<StandingCase> {
protected:
    std::string Question() const {
        std::string question = GetParam().question;
        // The 4 is the length of "FILE". The path is known only once the fixture has its temporary
        // folder, so it is put in here instead of in the table.
        question.replace(question.find("FILE"), 4, (campaigns_ / "bob.cmg").u8string());
        return question;
    }
    CampaignEntry Entry() const {
        CampaignEntry entry = FilledEntry();
        // Differs from the name in the standing file, so the written file shows whose campaign it
        // holds.
        entry.campaign_name = "Kanalkampf";
        return entry;
    }
};

TEST_P(StandingTest, CancelLeavesTheFileAsItWas) {
    const auto bob = campaigns_ / "bob.cmg";
    // A run made in here does not disturb the checks: each Run replaces questions_ and written_
    // with its own.
    GetParam().set_up(bob, [this] { Run(Entry()); });
    const std::string before = ReadBytes(bob);
    answer_ = false;
    EXPECT_TRUE(Run(Entry()).empty());
    EXPECT_FALSE(written_);
    // Asked once, with a button named for what it does.
    EXPECT_EQ(questions_, (std::vector<std::pair<std::string, std::string>>{{Question(), "Replace"}}));
    EXPECT_EQ(ReadBytes(bob), before);
    EXPECT_EQ(TemporaryFolder::ListingOf(campaigns_), "bob.cmg\n");
}

TEST_P(StandingTest, ReplaceWritesTheWindowsCampaign) {
    const auto bob = campaigns_ / "bob.cmg";
    GetParam().set_up(bob, [this] { Run(Entry()); });
    // Questions are answered with yes unless a test says otherwise.
    EXPECT_EQ(Run(Entry()), std::vector<Box>{Located(bob)});
    EXPECT_TRUE(written_);
    EXPECT_EQ(questions_, (std::vector<std::pair<std::string, std::string>>{{Question(), "Replace"}}));
    EXPECT_NE(ReadBytes(bob).find("\"campaign_name_string\"=Kanalkampf\r\n"), std::string::npos);
    // Written now, the file is the window's own: nothing more is asked.
    Run(Entry());
    EXPECT_TRUE(questions_.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, StandingTest, ::testing::ValuesIn(kStandingCases),
    [](const auto& row) { return std::string(row.param.name); });

// The file written is known by the very bytes written, under the write's
// hold: a second window that waits on the file and writes the moment the
// first is done is another program's change, never the first window's own.
TEST_F(GenerateCampaignTest, AWriterWaitingOnTheFileIsNotTakenForTheWindow) {
    const auto bob = campaigns_ / "bob.cmg";
    WriteBytes(bob, Fixture("empty.cmg"));  // another campaign: the first window asks
    CampaignEntry other = FilledEntry();
    other.owner = "Second window";
    std::promise<void> waiting;
    std::thread second;
    while_open_ = [&] {
        // The first window holds the file while it asks; the second starts
        // its write now and waits on it.
        if (second.joinable()) return;  // the note after the write
        second = std::thread([&] {
            waiting.set_value();
            EXPECT_TRUE(StoreCampaignFile(other, bob).write.stored());
        });
        waiting.get_future().wait();
    };
    Run(FilledEntry());
    EXPECT_TRUE(written_);
    second.join();
    ASSERT_NE(ReadBytes(bob).find("owner=Second window"), std::string::npos);

    while_open_ = nullptr;
    answer_ = false;
    Run(FilledEntry());
    EXPECT_EQ(questions_, (std::vector<std::pair<std::string, std::string>>{
                              {"The campaign file " + bob.u8string() +
                                   " has been changed by another program since Kestavon opened or wrote "
                                   "it. Replace it with the campaign in this window?",
                               "Replace"}}));
}

TEST_F(GenerateCampaignTest, TheFileWrittenIsKnownByItsBytes) {
    RecordingServices services(app_.path().string());
    const std::optional<KnownCampaign> written = GenerateCampaign(FilledEntry(), campaigns_, services, std::nullopt);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->path, campaigns_ / "bob.cmg");
    EXPECT_EQ(written->fingerprint, Fingerprint(Fixture("filled.cmg")));
    // Not written: nothing is known, whatever the window knew.
    const KnownCampaign before{campaigns_ / "bob.cmg", 1};
    CampaignEntry unnamed = FilledEntry();
    unnamed.save_as.clear();
    EXPECT_FALSE(GenerateCampaign(unnamed, campaigns_, services, before).has_value());
}

TEST_F(GenerateCampaignTest, TheWindowIsKnownByTheBytesItWasFilledFrom) {
    const auto bob = campaigns_ / "bob.cmg";
    WriteBytes(bob, Fixture("filled.cmg"));
    const CampaignReadOutcome read = ReadCampaignFile(bob);
    ASSERT_TRUE(read.read());
    EXPECT_EQ(read.fingerprint, Fingerprint(Fixture("filled.cmg")));
    EXPECT_NE(ReadCampaignText(bob, Fixture("empty.cmg")).fingerprint, read.fingerprint);
}

#ifndef _WIN32
// A Save As name whose file is a link to a file not there yet: a new file,
// written at the link's target without a question.
TEST_F(GenerateCampaignTest, ALinkToAFileNotThereYetIsANewFile) {
    TemporaryFolder elsewhere;
    std::filesystem::create_symlink(elsewhere / "bob.cmg", campaigns_ / "bob.cmg");
    EXPECT_EQ(Run(FilledEntry()), std::vector<Box>{Located(campaigns_ / "bob.cmg")});
    EXPECT_TRUE(questions_.empty());
    EXPECT_TRUE(std::filesystem::is_symlink(campaigns_ / "bob.cmg"));
    EXPECT_EQ(ReadBytes(elsewhere / "bob.cmg"), Fixture("filled.cmg"));
}
#endif

// Both questions in one run: the letters first (going back changes the
// window), then whether to replace the file. None of the code pages 1250,
// 1251 and 1252 holds the "\u0101" of "M\u0101ris"; each stores it as "a".
TEST_F(GenerateCampaignTest, TheLettersAreAskedBeforeTheReplacing) {
    WriteBytes(campaigns_ / "bob.cmg", Fixture("empty.cmg"));
    CampaignEntry entry = FilledEntry();
    entry.pilot_names = {"M\u0101ris"};
    Run(entry);
    ASSERT_EQ(questions_.size(), 2u);
    EXPECT_EQ(questions_[0].second, "Write");
    EXPECT_EQ(questions_[1].second, "Replace");
}

// A line the simulator reads as the value written is left as it stands: an
// empty next campaign, written as one blank, keeps a hand-written empty line.
TEST_F(GenerateCampaignTest, AnEmptyNextCampaignLineIsLeftAsItStands) {
    const auto bob = campaigns_ / "bob.cmg";
    std::string text = Fixture("filled.cmg");
    text.replace(text.find("next_campaign=bob2\r\n"), 20, "next_campaign=\r\n");
    WriteBytes(bob, text);
    known_ = Opened(bob);
    CampaignEntry entry = FilledEntry();
    entry.next_campaign.clear();
    EXPECT_EQ(Run(entry), std::vector<Box>{Located(bob)});
    EXPECT_EQ(ReadBytes(bob), text);
}

// A campaign in UTF-8 (it starts with the byte-order mark) opened from
// another folder stays UTF-8 where it is copied to, whatever the code page.
TEST_F(GenerateCampaignTest, AUtf8CampaignCopiedIntoPlaceStaysUtf8) {
    TemporaryFolder downloads;
    const auto source = downloads / "rene.cmg";
    WriteBytes(source, "\xEF\xBB\xBF[Campaign Global Info]\r\nallegiance=1\r\n");
    known_ = Opened(source);
    CampaignEntry entry = FilledEntry();
    entry.pilot_names = {"Ren\u00e9", kIvan};
    Run(entry);
    EXPECT_TRUE(written_);
    const std::string text = ReadBytes(campaigns_ / "bob.cmg");
    EXPECT_EQ(text.rfind("\xEF\xBB\xBF[Campaign Global Info]\r\n", 0), 0u);
    EXPECT_NE(text.find("[Pilot.0]\r\nname=Ren\xC3\xA9\r\n"), std::string::npos);
    EXPECT_NE(text.find("[Pilot.1]\r\nname=" + kIvan + "\r\n"), std::string::npos);
}

TEST_F(GenerateCampaignTest, NewFileAndOwnCampaignAskNothing) {
    Run(FilledEntry());
    EXPECT_TRUE(questions_.empty());
    Run(EmptyEntry());
    EXPECT_TRUE(questions_.empty());
    // Opened from the Campaigns folder and written back under its name.
    known_ = Opened(campaigns_ / "bob.cmg");
    EXPECT_EQ(Run(FilledEntry()), std::vector<Box>{Located(campaigns_ / "bob.cmg")});
    EXPECT_TRUE(questions_.empty());
    EXPECT_EQ(ReadBytes(campaigns_ / "bob.cmg"), Fixture("filled.cmg"));
}

// A campaign opened from another place, written into the Campaigns folder:
// the file written starts from the opened file's text, with its comments,
// sections of its own and line endings; the opened file stays as it was.
const std::string kKursk =
    "; Kursk, from the squadron's site\n"
    "[Campaign Global Info]\n"
    "campaign_name=%campaign_name_string%\n"
    "allegiance = 2\n"
    "\n"
    "[My Notes]\n"
    "remember=fly low\n"
    "[strings]\n"
    "\"campaign_name_string\"=Kursk\n";

TEST_F(GenerateCampaignTest, CampaignOpenedElsewhereIsCopiedWithItsOwnLines) {
    TemporaryFolder downloads;
    const auto source = downloads / "kursk.cmg";
    WriteBytes(source, kKursk);
    known_ = Opened(source);
    CampaignEntry entry = FilledEntry();
    entry.allegiance = "2";
    entry.save_as = "kursk";
    const auto target = campaigns_ / "kursk.cmg";
    const Box copied{Located(target).first + "\nIt was copied from " + source.u8string() +
                         ", keeping that file's comments and other lines; that file itself is unchanged.",
                     MessageStyle::Information};
    EXPECT_EQ(Run(entry), std::vector<Box>{copied});
    EXPECT_TRUE(questions_.empty());
    const std::string written = ReadBytes(target);
    EXPECT_EQ(written.rfind("; Kursk, from the squadron's site\n[Campaign Global Info]\n"
                            "campaign_name=%campaign_name_string%\nallegiance = 2\nside=2\n",
                            0),
              0u)
        << written;
    EXPECT_NE(written.find("\n[My Notes]\nremember=fly low\n"), std::string::npos) << written;
    EXPECT_NE(written.find("\"campaign_name_string\"=Battle of Britain\n"), std::string::npos);
    EXPECT_EQ(written.find('\r'), std::string::npos);
    EXPECT_EQ(ReadBytes(source), kKursk);

    // From now on the window's campaign is the one written, updated in place.
    entry.owner = "Kurt";
    Run(entry);
    EXPECT_TRUE(questions_.empty());
    EXPECT_NE(ReadBytes(target).find("\n[My Notes]\nremember=fly low\n"), std::string::npos);
    EXPECT_EQ(ReadBytes(source), kKursk);
}

TEST_F(GenerateCampaignTest, CopyOverAnotherCampaignAsksFirst) {
    TemporaryFolder downloads;
    const auto source = downloads / "bob.cmg";
    WriteBytes(source, kKursk);
    known_ = Opened(source);
    WriteBytes(campaigns_ / "bob.cmg", Fixture("filled.cmg"));
    answer_ = false;
    EXPECT_TRUE(Run(FilledEntry()).empty());
    ASSERT_EQ(questions_.size(), 1u);
    EXPECT_EQ(questions_[0].second, "Replace");
    EXPECT_EQ(ReadBytes(campaigns_ / "bob.cmg"), Fixture("filled.cmg"));
    answer_ = true;
    Run(FilledEntry());
    EXPECT_NE(ReadBytes(campaigns_ / "bob.cmg").find("[My Notes]"), std::string::npos);
}

TEST_F(GenerateCampaignTest, OpenedFileGoneIsToldAndTheValuesAreWritten) {
    TemporaryFolder downloads;
    const auto source = downloads / "kursk.cmg";
    WriteBytes(source, kKursk);
    known_ = Opened(source);
    std::filesystem::remove(source);
    CampaignEntry entry = FilledEntry();
    entry.save_as = "kursk";
    const std::vector<Box> boxes = Run(entry);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].first.rfind(Located(campaigns_ / "kursk.cmg").first + "\nThe comments and other lines of " +
                                       source.u8string() + ", where it came from, were not copied: ",
                                   0),
              0u)
        << boxes[0].first;
    EXPECT_TRUE(written_);
    EXPECT_EQ(ReadBytes(campaigns_ / "kursk.cmg"), Fixture("filled.cmg"));
}

// Hand-edited campaign files, opened and generated again: a line whose value
// the simulator reads the same is left byte for byte, so an unchanged
// campaign comes back as it was, and one change changes one line.
std::string EachKeyLine(const std::string& text, const std::function<std::string(std::string, std::string)>& edit) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Each line must end in CRLF, the last one too. Without one, find gives npos, and adding 2
        // wraps round to 1, which would send the loop back to the start of the text.
        const std::size_t end = text.find("\r\n", pos);
        std::string line = text.substr(pos, end - pos);
        pos = end + 2;
        const std::size_t equals = line.find('=');
        // Section headings and lines without an equals sign pass unchanged. Others are split at
        // the first one: "name=Ace" reaches `edit` as "name" and "Ace".
        if (line[0] != '[' && equals != std::string::npos) {
            line = edit(line.substr(0, equals), line.substr(equals + 1));
        }
        out += line + "\r\n";
    }
    return out;
}

// "mission.3 " gives "mission.3". A key of nothing but blanks gives an empty string, since npos +
// 1 is 0.
std::string TrimmedKey(const std::string& key) { return key.substr(0, key.find_last_not_of(" \t") + 1); }

struct HandEditedCase {
    const char* name;
    std::function<std::string(std::string key, std::string value)> edit;
};

const HandEditedCase kHandEditedCases[] = {
    {"QuotedWithBlanksAroundTheEqualsSign",
     [](std::string key, std::string value) { return key + " = \"" + value + "\""; }},
    {"TabsAndTrailingBlanks", [](std::string key, std::string value) { return key + "=\t" + value + "   "; }},
    {"SingleQuotes", [](std::string key, std::string value) { return key + "='" + value + "'"; }},
    {"BlanksInsideQuotes",
     [](std::string key, std::string value) {
         // Changes the one name Ace and leaves the other lines alone. The blanks inside the quotes
         // must not count as part of the value, or the line would be rewritten.
         return key == "name" && value == "Ace" ? key + "=  \"  Ace  \"  " : key + "=" + value;
     }},
    {"EmptyValuesQuoted",
     [](std::string key, std::string value) {
         // A value of one blank is treated like an empty one here: both become a pair of quotes,
         // which must read as the same value.
         return value.empty() || value == " " ? key + "=\"\"" : key + "=" + value;
     }},
};

void PrintTo(const HandEditedCase& row, std::ostream* out) { *out << row.name; }

class HandEditedTest : public GenerateCampaignTest, public ::testing::WithParamInterface<HandEditedCase> {
protected:
    // The hand-edited file in the Campaigns folder, opened into the window.
    CampaignEntry Open(const std::string& text) {
        const auto bob = campaigns_ / "bob.cmg";
        WriteBytes(bob, text);
        known_ = Opened(bob);
        return ReadCampaignFile(bob).entry;
    }
};

TEST_P(HandEditedTest, UnchangedCampaignComesBackByteForByte) {
    const std::string text = EachKeyLine(Fixture("filled.cmg"), GetParam().edit);
    EXPECT_EQ(Run(Open(text)), std::vector<Box>{Located(campaigns_ / "bob.cmg")});
    // Compared with the edited text, not with the fixture: the writer must not tidy up quotes,
    // tabs or blanks on lines whose value is unchanged.
    EXPECT_EQ(ReadBytes(campaigns_ / "bob.cmg"), text);
}

TEST_P(HandEditedTest, OneChangeChangesOneLine) {
    const std::string text = EachKeyLine(Fixture("filled.cmg"), GetParam().edit);
    CampaignEntry entry = Open(text);
    // The fourth mission file, which goes to the key mission.3 since the count starts at 0.
    entry.mission_files.push_back("bob04.mis");
    Run(entry);
    const std::string after = ReadBytes(campaigns_ / "bob.cmg");
    const std::string expected_changed =
        EachKeyLine(text, [](std::string key, std::string value) {
            // The key stays as it was typed, blanks included, and everything after the equals sign
            // is replaced: 'mission.3 = ""' becomes 'mission.3 =bob04.mis'. Trimming is for the
            // comparison alone.
            return TrimmedKey(key) == "mission.3" ? key + "=bob04.mis" : key + "=" + value;
        });
    EXPECT_EQ(after, expected_changed);
}

INSTANTIATE_TEST_SUITE_P(Cases, HandEditedTest, ::testing::ValuesIn(kHandEditedCases),
    [](const auto& row) { return std::string(row.param.name); });

#ifndef _WIN32
TEST_F(GenerateCampaignTest, PolishCodePageStoresPolishLettersWithoutAsking) {
    // While this object lives, the text is stored in the Polish code page, Windows-1250, which has
    // both letters.
    testing::CodePageScope polish("pl_PL.UTF-8");
    CampaignEntry entry = FilledEntry();
    entry.pilot_names = {"\u0141ukasz \u017bak"};
    EXPECT_EQ(Run(entry), std::vector<Box>{Located(campaigns_ / "bob.cmg")});
    EXPECT_TRUE(questions_.empty());
    // One byte for each Polish letter. The literal is split after \xAF because the "a" that
    // follows is a hexadecimal digit and would be read as part of the escape.
    EXPECT_NE(ReadBytes(campaigns_ / "bob.cmg").find("[Pilot.0]\r\nname=\xA3ukasz \xAF" "ak\r\n"),
              std::string::npos);
}

TEST_F(GenerateCampaignTest, RussianCodePageStoresCyrillicAsItsBytes) {
    testing::CodePageScope russian("ru_RU.UTF-8");
    CampaignEntry entry = FilledEntry();
    entry.pilot_names = {kIvan};
    EXPECT_EQ(Run(entry), std::vector<Box>{Located(campaigns_ / "bob.cmg")});
    // Windows-1251 has a byte for each Cyrillic letter, so the name that other tests see refused
    // is stored whole here.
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
                  "cannot write, so it writes Windows-1252. No code page that Kestavon writes holds them "
                  "all. Nothing was written.",
                  MessageStyle::Warning));
}
#endif

}  // namespace
}  // namespace kestavon
