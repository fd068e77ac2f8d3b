// Which mission files a missions folder holds, compared as Windows compares
// file names, and the warning that lists those not found.
#include "mission_folder.h"

#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace kestavon {
namespace {

using testing::TemporaryFolder;

// The temporary stream closes at the end of the statement, so the file is complete before the
// folder is listed.
void Touch(const std::filesystem::path& file) { std::ofstream(file) << "x"; }

TEST(MissionFolderListingTest, HoldsItsFilesInAnyLetterCaseAndNotItsFolders) {
    TemporaryFolder folder;
    Touch(folder / "Dover01.mis");
    Touch(folder / "\xC5\x81\xC3\xB3" "dz.mis");  // Łódz.mis
    std::filesystem::create_directory(folder / "Archive");
    std::error_code error;
    const std::optional<MissionFolderListing> listing = ListMissionFolder(folder.path(), error);
    ASSERT_TRUE(listing) << error.message();
    // Two files and one folder were created, so the count shows that the folder is left out.
    EXPECT_EQ(listing->size(), 2u);
    EXPECT_EQ(listing->folder(), folder.path().u8string());
    EXPECT_TRUE(listing->Holds("dover01.MIS"));
    // Both accented letters differ in case from the name on disk, one in each direction.
    EXPECT_TRUE(listing->Holds("\xC5\x82\xC3\x93" "DZ.MIS"));  // łÓDZ.MIS
    EXPECT_FALSE(listing->Holds("Archive"));
    // The extension is part of the name, so the stem alone does not match.
    EXPECT_FALSE(listing->Holds("Dover01"));
}

TEST(MissionFolderListingTest, AFolderThatIsNotThereGivesTheSystemsError) {
    TemporaryFolder parent;
    std::error_code error;
    EXPECT_FALSE(ListMissionFolder(parent / "gone", error));
    // Comparing with std::errc goes through the portable error condition, so the same check fits
    // Windows and POSIX error numbers.
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
}

TEST(MissionsNotFoundTest, ListsInOrderEveryWrittenEntryNotThere) {
    // A listing can be built from plain names, so these tests need no folder on disk.
    const MissionFolderListing listing("C:\\Sim\\Missions", {"a.mis", "B.MIS"});
    const std::vector<std::string> missions = {"x.mis", "A.mis", "y.mis", "b.mis", "x.mis"};
    // A missing mission that is listed twice is reported twice, and the names keep the case in
    // which they were entered.
    EXPECT_EQ(MissionsNotFound(missions, listing), (std::vector<std::string>{"x.mis", "y.mis", "x.mis"}));
}

TEST(MissionsNotFoundTest, EntriesPastTheFiftyFirstAreNotChecked) {
    const MissionFolderListing listing("M", {"a.mis"});
    // These fill indexes 0 to 50, so the missing name added next is the fifty-second entry and
    // goes unreported.
    std::vector<std::string> missions(51, "a.mis");
    missions.push_back("unwritten.mis");
    EXPECT_TRUE(MissionsNotFound(missions, listing).empty());
    // Index 50 is the fifty-first entry, the last one checked. The missing name at index 51 is
    // still there and still left out.
    missions[50] = "last.mis";
    EXPECT_EQ(MissionsNotFound(missions, listing), std::vector<std::string>{"last.mis"});
}

// One name takes the singular sentence and two take the plural. The names follow one to a line,
// with no line break after the last.
TEST(MissionsNotFoundWarningTest, NamesTheFolderAndEveryEntry) {
    EXPECT_EQ(MissionsNotFoundWarning({"x.mis"}, "C:\\Sim\\Missions"),
              "This mission file is not in the missions folder C:\\Sim\\Missions, so the simulator "
              "will not find it:\nx.mis");
    EXPECT_EQ(MissionsNotFoundWarning({"x.mis", "y.mis"}, "/sim/Missions"),
              "These mission files are not in the missions folder /sim/Missions, so the simulator "
              "will not find them:\nx.mis\ny.mis");
}

}  // namespace
}  // namespace kestavon
