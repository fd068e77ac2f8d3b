// The campaign check: every problem of a window's values at once, and of a
// campaign file as the simulator reads it, each with its place, its weight
// and the player's sentence.

#include "campaign_check.h"

#include "campaign_fields.h"
#include "fingerprint.h"
#include "mission_folder.h"
#include "sample_entries.h"
#include "system_code_page.h"
#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kestavon {
namespace {

using testing::FilledEntry;
using testing::Fixture;
using testing::TemporaryFolder;
using testing::WriteBytes;

const std::filesystem::path kCheckFixtures = std::filesystem::path(KESTAVON_FIXTURES) / "check";

// A problem as a test names it: its line, whether it blocks, its sentence.
struct Row {
    std::size_t line;
    bool blocks;
    std::string sentence;
    bool operator==(const Row& other) const {
        return line == other.line && blocks == other.blocks && sentence == other.sentence;
    }
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.line << (row.blocks ? " blocks: " : " slip: ") << row.sentence;
}

std::vector<Row> Rows(const std::vector<CampaignProblem>& problems) {
    std::vector<Row> rows;
    for (const CampaignProblem& problem : problems) {
        rows.push_back({problem.line, problem.weight == ProblemWeight::Blocks, problem.sentence});
    }
    return rows;
}

struct FileCase {
    const char* file;
    std::vector<Row> expected;
};

// The system code page's name, which a sentence on a file's bytes gives.
std::string CodePageName() { return "Windows-" + std::to_string(SystemCodePageNumber()); }

class CampaignFileCheckTest : public ::testing::TestWithParam<FileCase> {};

// Each fixture is the golden campaign with one fault put in.
TEST_P(CampaignFileCheckTest, FindsTheFaultOnItsLine) {
    const FileCase& c = GetParam();
    const FileCheck check = CheckCampaignFile(kCheckFixtures / c.file, nullptr);
    ASSERT_EQ(check.status, ProfileReadStatus::Read);
    EXPECT_EQ(Rows(check.problems), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CampaignFileCheckTest,
    ::testing::Values(
        FileCase{"missing_pilot.cmg",
                 {{0, false,
                   "Keys of the campaign file are missing, which the simulator reads as empty: "
                   "[Pilot.18] name."}}},
        FileCase{"key_twice.cmg",
                 {{9, false, "The key aircraft stands already, on line 7; the simulator reads the first."}}},
        FileCase{"section_twice.cmg",
                 {{106, false,
                   "The section [Player] stands already, on line 6; the simulator reads only the first."}}},
        FileCase{"no_equals.cmg",
                 {{9, false, "The simulator ignores this line: it is neither a section nor a key with \"=\"."}}},
        FileCase{"before_any_section.cmg",
                 {{1, false, "The simulator ignores this line: it stands before any section."}}},
        FileCase{"pilot_past.cmg",
                 {{47, false, "The simulator reads the pilots of [Pilot.0] to [Pilot.18] only, not this section."}}},
        FileCase{"mission_past.cmg",
                 {{99, false, "The simulator reads the missions mission.0 to mission.50 only, not this key."}}},
        FileCase{"blanks.cmg",
                 {{7, false, "Player Aircraft: \" Spitfire_MkI \" is read by the simulator as \"Spitfire_MkI\"."}}},
        FileCase{"quotes.cmg", {{10, false, "Player Name: \"\"Ace\"\" is read by the simulator as \"Ace\"."}}},
        FileCase{"empty_aircraft.cmg", {{7, true, "You must enter a player aircraft!"}}},
        FileCase{"pilot_twice.cmg", {{12, false, "Player Name: \"Ace\" is entered twice."}}},
        // What the simulator reads without harm is no problem.
        FileCase{"utf8_lf.cmg", {}}, FileCase{"../filled.cmg", {}}),
    [](const ::testing::TestParamInfo<FileCase>& info) {
        std::string name = std::filesystem::path(info.param.file).stem().string();
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

// 0x81 is no character in Windows-1252 nor in 1250, the code pages the
// tests run in.
TEST(CampaignFileCheck, NamesAByteTheCodePageDoesNotDefine) {
    const FileCheck check = CheckCampaignFile(kCheckFixtures / "undefined_byte.cmg", nullptr);
    EXPECT_EQ(Rows(check.problems),
              (std::vector<Row>{{12, false,
                                 "The byte 0x81 is no character in " + CodePageName() +
                                     ": most often the trace of a file saved in another encoding."}}));
}

TEST(CampaignFileCheck, NamesMissionsTheFolderLacksOnTheirLines) {
    const MissionFolderListing missions("/games/Missions", {"BOB01.MIS", "bob03.mis"});
    const FileCheck check = CheckCampaignFile(kCheckFixtures / "../filled.cmg", &missions);
    ASSERT_EQ(check.problems.size(), 1u);
    EXPECT_EQ(Rows(check.problems),
              (std::vector<Row>{
                  {49, true, "The missions folder /games/Missions holds no mission file \"bob02.mis\"."}}));
    EXPECT_EQ(check.problems[0].remedy, ProblemRemedy::TakeOutMissingMissions);
    EXPECT_EQ(check.problems[0].item, std::optional<std::size_t>(1));
}

TEST(CampaignFileCheck, AFileThatIsNoCampaignBlocks) {
    const auto path = kCheckFixtures / "not_a_campaign.cmg";
    const FileCheck check = CheckCampaignFile(path, nullptr);
    EXPECT_EQ(Rows(check.problems),
              (std::vector<Row>{{0, true,
                                 "The campaign file " + path.u8string() +
                                     " cannot be opened: it holds none of the keys of a campaign file."}}));
}

TEST(CampaignFileCheck, AMissingFileIsNotRead) {
    const FileCheck check = CheckCampaignFile(kCheckFixtures / "no_such.cmg", nullptr);
    EXPECT_EQ(check.status, ProfileReadStatus::CannotRead);
    EXPECT_TRUE(check.problems.empty());
}

// The window's values: those that block first, each group in the order of
// the fields, each in its place.
// None of the code pages 1250, 1251 and 1252 holds the "\u0101" of "M\u0101ris".
TEST(CampaignEntryCheck, ListsEveryProblemAtOnceBlockingFirst) {
    CampaignEntry entry = FilledEntry();
    entry.campaign_name.clear();
    entry.aircraft = " Spitfire_MkI";
    entry.pilot_names = {"Ace", "M\u0101ris", "Ace"};
    entry.mission_files = {"bob01.mis", "BOB01.MIS", "gone.mis"};
    entry.save_as = "bob:1";
    const MissionFolderListing missions("/m", {"bob01.mis"});
    CheckContext context;
    context.missions = &missions;
    const std::vector<CampaignProblem> problems = CheckEntry(entry, context);
    EXPECT_EQ(Rows(problems),
              (std::vector<Row>{
                  {0, true, "You must enter a campaign name!"},
                  {0, true, "The missions folder /m holds no mission file \"gone.mis\"."},
                  {0, true, "The file name cannot contain any of these characters: \\ / : * ? \" < > |"},
                  {0, false, "Player Aircraft: \" Spitfire_MkI\" is read by the simulator as \"Spitfire_MkI\"."},
                  {0, false, "Player Name: \"M\u0101ris\" will be stored as \"Maris\" (\u0101 as a)."},
                  {0, false, "Player Name: \"Ace\" is entered twice."},
                  {0, false, "Mission Filename: \"BOB01.MIS\" is entered twice."},
              }));
    EXPECT_EQ(problems[1].item, std::optional<std::size_t>(2));
    EXPECT_EQ(problems[1].field, &FieldRow(CampaignField::MissionFiles));
    EXPECT_EQ(problems[4].remedy, ProblemRemedy::WriteCloseLetters);
    EXPECT_EQ(problems[5].item, std::optional<std::size_t>(2));
}

TEST(CampaignEntryCheck, ACleanCampaignHasNoProblem) {
    const MissionFolderListing missions("/m", {"bob01.mis", "bob02.mis", "bob03.mis"});
    CheckContext context;
    context.missions = &missions;
    EXPECT_TRUE(CheckEntry(FilledEntry(), context).empty());
}

TEST(CampaignEntryCheck, OffersToKeepTheFirstPilotsAndMissions) {
    CampaignEntry entry = FilledEntry();
    entry.pilot_names.clear();
    for (int i = 0; i < 20; ++i) entry.pilot_names.push_back("p" + std::to_string(i));
    entry.mission_files.clear();
    for (int i = 0; i < 52; ++i) entry.mission_files.push_back("m" + std::to_string(i) + ".mis");
    const std::vector<CampaignProblem> problems = CheckEntry(entry, CheckContext{});
    EXPECT_EQ(Rows(problems),
              (std::vector<Row>{
                  {0, false, "Only the first 19 pilot names are written to the campaign file!"},
                  {0, false, "Only the first 51 mission filenames are written to the campaign file!"},
              }));
    EXPECT_EQ(problems[0].remedy, ProblemRemedy::KeepFirstPilots);
    EXPECT_EQ(problems[1].remedy, ProblemRemedy::KeepFirstMissions);
}

TEST(CampaignEntryCheck, BlocksADeviceNameAndLettersTheFileCannotStore) {
    CampaignEntry entry = FilledEntry();
    entry.save_as = "con";
    entry.owner = "\u0416\u0443\u043a\u043e\u0432";
    EXPECT_EQ(Rows(CheckEntry(entry, CheckContext{})),
              (std::vector<Row>{
                  {0, true,
                   "The file name cannot be a name that Windows reserves for a device (CON, PRN, AUX, NUL, "
                   "COM1 to COM9, LPT1 to LPT9)!"},
                  {0, true,
                   "Your Name: \"\u0416\u0443\u043a\u043e\u0432\" holds characters that the campaign file "
                   "cannot store in " +
                       CodePageName() + ": \u0416, \u0443, \u043a, \u043e, \u0432."},
              }));
}

// Another campaign under the Save As name is told; the window's own file,
// as the window last saw it, is not.
TEST(CampaignEntryCheck, TellsOfAnotherCampaignUnderTheSaveAsName) {
    TemporaryFolder campaigns;
    const auto bob = campaigns / "bob.cmg";
    WriteBytes(bob, Fixture("filled.cmg"));
    CheckContext context;
    context.campaigns_folder = campaigns.path();
    EXPECT_EQ(Rows(CheckEntry(FilledEntry(), context)),
              (std::vector<Row>{{0, false,
                                 "The campaign file " + bob.u8string() +
                                     " already exists; Generate Campaign will ask before replacing it."}}));
    context.known = KnownCampaign{bob, Fingerprint(Fixture("filled.cmg"))};
    EXPECT_TRUE(CheckEntry(FilledEntry(), context).empty());
}

}  // namespace
}  // namespace kestavon
