// The campaign file byte for byte, and what the writer keeps and reports.
#include "campaign_file.h"

#include "file_size_limit.h"
#include "sample_entries.h"
#include "temporary_folder.h"

#include <gtest/gtest.h>

namespace kestavon {
namespace {

using testing::EmptyEntry;
using testing::FileSizeLimit;
using testing::FilledEntry;
using testing::Fixture;
using testing::ReadBytes;
using testing::TemporaryFolder;
using testing::WriteBytes;

std::vector<std::string> Numbered(const std::string& prefix, int count) {
    std::vector<std::string> items;
    for (int n = 0; n < count; ++n) items.push_back(prefix + std::to_string(n));
    return items;
}

TEST(WriteCampaignFile, FilledEntryGivesGoldenFile) {
    TemporaryFolder folder;
    EXPECT_NE(WriteCampaignFile(FilledEntry(), folder / "bob.cmg"), 0);
    EXPECT_EQ(ReadBytes(folder / "bob.cmg"), Fixture("filled.cmg"));
}

TEST(WriteCampaignFile, EmptyEntryGivesGoldenFile) {
    TemporaryFolder folder;
    EXPECT_NE(WriteCampaignFile(EmptyEntry(), folder / "bob.cmg"), 0);
    EXPECT_EQ(ReadBytes(folder / "bob.cmg"), Fixture("empty.cmg"));
}

TEST(WriteCampaignFile, SecondEntryReplacesValuesWhereTheyStand) {
    TemporaryFolder folder;
    const auto path = folder / "bob.cmg";
    EXPECT_NE(WriteCampaignFile(FilledEntry(), path), 0);
    EXPECT_NE(WriteCampaignFile(EmptyEntry(), path), 0);
    EXPECT_EQ(ReadBytes(path), Fixture("empty.cmg"));
}

TEST(WriteCampaignFile, ForeignSectionsAndCommentsSurvive) {
    TemporaryFolder folder;
    const auto path = folder / "bob.cmg";
    const std::string foreign = "; written by hand\n[Weather]\nclouds=low\n\n";
    WriteBytes(path, foreign + Fixture("empty.cmg") + "[Extra]\r\nkeep=me\r\n");
    EXPECT_NE(WriteCampaignFile(FilledEntry(), path), 0);
    EXPECT_EQ(ReadBytes(path), foreign + Fixture("filled.cmg") + "[Extra]\r\nkeep=me\r\n");
}

TEST(WriteCampaignFile, ListsAreCutToWhatTheFileHolds) {
    CampaignEntry entry = FilledEntry();
    entry.pilot_names = Numbered("pilot", 20);
    entry.mission_files = Numbered("m", 60);
    TemporaryFolder folder;
    EXPECT_NE(WriteCampaignFile(entry, folder / "bob.cmg"), 0);
    const std::string text = ReadBytes(folder / "bob.cmg");
    EXPECT_NE(text.find("[Pilot.18]\r\nname=pilot18\r\n"), std::string::npos);
    EXPECT_EQ(text.find("pilot19"), std::string::npos);
    EXPECT_EQ(text.find("Pilot.19"), std::string::npos);
    EXPECT_NE(text.find("mission.50=m50\r\n"), std::string::npos);
    EXPECT_EQ(text.find("m51"), std::string::npos);
    EXPECT_EQ(text.find("mission.51"), std::string::npos);
}

TEST(CampaignFileLines, AreEightyOneWhateverTheLists) {
    CampaignEntry entry;
    EXPECT_EQ(CampaignFileLines(entry).size(), 81u);
    entry.pilot_names = Numbered("p", 40);
    entry.mission_files = Numbered("m", 100);
    EXPECT_EQ(CampaignFileLines(entry).size(), 81u);
}

TEST(WriteCampaignFile, MissingFolderFails) {
    TemporaryFolder folder;
    EXPECT_EQ(WriteCampaignFile(FilledEntry(), folder / "Campaigns" / "bob.cmg"), 0);
    EXPECT_EQ(folder.Listing(), "");
}

// A run that fails part way reports failure, although its first writes
// and, here, nothing after them were stored; the file holds whole lines.
TEST(WriteCampaignFile, FailureBeforeTheLastWriteIsReported) {
    TemporaryFolder folder;
    const auto path = folder / "bob.cmg";
    const std::string golden = Fixture("filled.cmg");
    std::int32_t result = 1;
    {
        FileSizeLimit limit(golden.size() / 2);
        result = WriteCampaignFile(FilledEntry(), path);
    }
    EXPECT_EQ(result, 0);
    const std::string written = ReadBytes(path);
    ASSERT_FALSE(written.empty());
    EXPECT_LE(written.size(), golden.size() / 2);
    EXPECT_EQ(golden.compare(0, written.size(), written), 0);
    EXPECT_EQ(written.substr(written.size() - 2), "\r\n");
    EXPECT_EQ(folder.Listing(), "bob.cmg\n");
}

// Only the last write failing is a failure too.
TEST(WriteCampaignFile, FailureOfTheLastWriteAloneIsReported) {
    TemporaryFolder folder;
    const auto path = folder / "bob.cmg";
    const std::string golden = Fixture("filled.cmg");
    const std::string owner_line = "owner=J\xFCrgen\r\n";
    std::int32_t result = 1;
    {
        FileSizeLimit limit(golden.size() - owner_line.size());
        result = WriteCampaignFile(FilledEntry(), path);
    }
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ReadBytes(path), golden.substr(0, golden.size() - owner_line.size()));
}

}  // namespace
}  // namespace kestavon
