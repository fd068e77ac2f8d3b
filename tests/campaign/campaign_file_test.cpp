// The campaign file byte for byte, and what the writer keeps and reports.
#include "campaign_file.h"

#include "sample_entries.h"
#include "temporary_folder.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include "file_size_limit.h"
#endif

namespace kestavon {
namespace {

using testing::EmptyEntry;
using testing::FilledEntry;
using testing::Fixture;
using testing::ReadBytes;
using testing::TemporaryFolder;
using testing::WriteBytes;

// Counts from 0, as the file's sections and keys do: Numbered("m", 3) gives m0, m1 and m2, so a
// list of 20 ends in 19.
std::vector<std::string> Numbered(const std::string& prefix, int count) {
    std::vector<std::string> items;
    for (int n = 0; n < count; ++n) items.push_back(prefix + std::to_string(n));
    return items;
}

TEST(WriteCampaignFile, FilledEntryGivesGoldenFile) {
    TemporaryFolder folder;
    // The writer answers 0 for failure and something else for success.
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
    // Written over the filled file, the empty entry must clear each old value and add no second
    // copy of a key or section, or the bytes would differ from a fresh file.
    EXPECT_NE(WriteCampaignFile(EmptyEntry(), path), 0);
    EXPECT_EQ(ReadBytes(path), Fixture("empty.cmg"));
}

TEST(WriteCampaignFile, ForeignSectionsAndCommentsSurvive) {
    TemporaryFolder folder;
    const auto path = folder / "bob.cmg";
    const std::string foreign = "; written by hand\n[Weather]\nclouds=low\n\n";
    // The foreign text before the campaign ends its lines in LF and the section after it in CRLF.
    // Both must come through unchanged while the values between them are replaced.
    WriteBytes(path, foreign + Fixture("empty.cmg") + "[Extra]\r\nkeep=me\r\n");
    EXPECT_NE(WriteCampaignFile(FilledEntry(), path), 0);
    EXPECT_EQ(ReadBytes(path), foreign + Fixture("filled.cmg") + "[Extra]\r\nkeep=me\r\n");
}

TEST(WriteCampaignFile, ListsAreCutToWhatTheFileHolds) {
    CampaignEntry entry = FilledEntry();
    // Both lists run past their limits. The file has pilots 0 to 18 and missions 0 to 50, so
    // pilot18 and m50 are the last kept, pilot19 and m51 the first dropped.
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
    // Far over both limits, the count is that of the empty entry: unused places still get their
    // line, and surplus items get none.
    entry.pilot_names = Numbered("p", 40);
    entry.mission_files = Numbered("m", 100);
    EXPECT_EQ(CampaignFileLines(entry).size(), 81u);
}

TEST(WriteCampaignFile, MissingFolderFails) {
    TemporaryFolder folder;
    EXPECT_EQ(WriteCampaignFile(FilledEntry(), folder / "Campaigns" / "bob.cmg"), 0);
    // The missing folder is not created, and nothing is left beside it.
    EXPECT_EQ(folder.Listing(), "");
}

#ifndef _WIN32
using testing::FileSizeLimit;

// The file is replaced once, with all 81 keys: a failure anywhere leaves
// the file as it was and reports failure.
TEST(WriteCampaignFile, FailedWriteLeavesTheOldFileWhole) {
    TemporaryFolder folder;
    const auto path = folder / "bob.cmg";
    const std::string old = Fixture("empty.cmg");
    WriteBytes(path, old);
    std::int32_t result = 1;
    {
        // A file may grow to the old one's size, which the filled campaign exceeds. The inner
        // block ends the limit before the results are checked.
        FileSizeLimit limit(old.size());
        result = WriteCampaignFile(FilledEntry(), path);
    }
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ReadBytes(path), old);
    // Also shows that no temporary file was left behind.
    EXPECT_EQ(folder.Listing(), "bob.cmg\n");
}

TEST(WriteCampaignFile, FailedWriteOfNewFileLeavesNothing) {
    TemporaryFolder folder;
    std::int32_t result = 1;
    {
        // One byte short of the whole file, so the failure comes only at the very end of the text.
        FileSizeLimit limit(Fixture("filled.cmg").size() - 1);
        result = WriteCampaignFile(FilledEntry(), folder / "bob.cmg");
    }
    EXPECT_EQ(result, 0);
    EXPECT_EQ(folder.Listing(), "");
}
#endif

TEST(WriteCampaignFile, RefusedValueStoresNothing) {
    TemporaryFolder folder;
    const auto path = folder / "bob.cmg";
    WriteBytes(path, Fixture("empty.cmg"));
    CampaignEntry entry = FilledEntry();
    // Stored as it is, this name would end its line and open a [Player] section of its own.
    entry.mission_files.push_back("bob04.mis\r\n[Player]");
    EXPECT_EQ(WriteCampaignFile(entry, path), 0);
    EXPECT_EQ(ReadBytes(path), Fixture("empty.cmg"));
}

TEST(WriteCampaignFile, UnreadableFileFails) {
    TemporaryFolder folder;
    // A folder under the file's name can be neither read nor replaced as a file; it must still be
    // there, and empty, afterwards.
    std::filesystem::create_directory(folder / "bob.cmg");
    EXPECT_EQ(WriteCampaignFile(FilledEntry(), folder / "bob.cmg"), 0);
    EXPECT_TRUE(std::filesystem::is_empty(folder / "bob.cmg"));
}

}  // namespace
}  // namespace kestavon
