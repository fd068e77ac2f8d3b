// The boxes the Generate Campaign command shows, in order, and the file.
#include "campaign_generation.h"

#include "sample_entries.h"
#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace kestavon {
namespace {

using testing::EmptyEntry;
using testing::FilledEntry;
using testing::Fixture;
using testing::ReadBytes;
using testing::TemporaryFolder;

using Box = std::pair<std::string, MessageStyle>;

class RecordingServices : public ToolkitServices {
public:
    explicit RecordingServices(std::string folder) : folder_(std::move(folder)) {}
    void ShowMessage(const std::string& prompt, MessageStyle style) override {
        boxes.emplace_back(prompt, style);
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
const Box kTrouble{
    "Trouble encountered whe comleing the task.  Either caused by too many blank text fields or a "
    "tamped folder system.",
    MessageStyle::Stop};

Box Located(const std::filesystem::path& path) {
    return {"You new campaign is located at: " + path.string(), MessageStyle::Information};
}

// An application folder with its Campaigns folder, as installed.
class GenerateCampaignTest : public ::testing::Test {
protected:
    GenerateCampaignTest() { std::filesystem::create_directory(campaigns_); }

    std::vector<Box> Run(const CampaignEntry& entry) {
        RecordingServices services(app_.path().string());
        GenerateCampaign(entry, services);
        return services.boxes;
    }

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

TEST_F(GenerateCampaignTest, MissingCampaignsFolderShowsOnlyTheStopNote) {
    std::filesystem::remove(campaigns_);
    EXPECT_EQ(Run(FilledEntry()), std::vector<Box>{kTrouble});
    EXPECT_EQ(app_.Listing(), "");
}

TEST_F(GenerateCampaignTest, CampaignFileThatIsAFolderShowsOnlyTheStopNote) {
    std::filesystem::create_directory(campaigns_ / "bob.cmg");
    EXPECT_EQ(Run(FilledEntry()), std::vector<Box>{kTrouble});
}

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

TEST_F(GenerateCampaignTest, NonAsciiFileNameIsKept) {
    CampaignEntry entry = FilledEntry();
    entry.save_as = "M\u00fcnchen";
    EXPECT_EQ(Run(entry), std::vector<Box>{Located(campaigns_ / "M\u00fcnchen.cmg")});
    EXPECT_EQ(ReadBytes(campaigns_ / "M\u00fcnchen.cmg"), Fixture("filled.cmg"));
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

}  // namespace
}  // namespace kestavon
