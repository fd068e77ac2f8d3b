// When two names name one file: as the simulator looks a name up, and as
// the file system knows a file.
#include "file_identity.h"

#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace kestavon {
namespace {

using testing::TemporaryFolder;
using testing::WriteBytes;

struct FoldCase {
    const char* name;
    std::string given;
    std::string folded;
};

class FoldedFileNameTest : public ::testing::TestWithParam<FoldCase> {};

TEST_P(FoldedFileNameTest, LowersEveryUpperCaseLetter) {
    EXPECT_EQ(FoldedFileName(GetParam().given), GetParam().folded);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FoldedFileNameTest,
    ::testing::Values(
        FoldCase{"Latin", "Mission_01.MIS", "mission_01.mis"},
        FoldCase{"Polish", "\xC5\x81\xC3\x93" "D\xC5\xB9.mis", "\xC5\x82\xC3\xB3" "d\xC5\xBA.mis"},
        FoldCase{"Russian", "\xD0\x9C\xD0\x98\xD0\xA1.mis", "\xD0\xBC\xD0\xB8\xD1\x81.mis"},
        FoldCase{"German", "\xC3\x9C" "BUNG.MIS", "\xC3\xBC" "bung.mis"},
        FoldCase{"MalformedByteKept", "A\xFF" "B", "a\xFF" "b"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SameFileTest, KnowsAFileByAnyPathToIt) {
    TemporaryFolder folder;
    std::filesystem::create_directory(folder / "Campaigns");
    WriteBytes(folder / "Campaigns" / "bob.cmg", "x");
    const std::filesystem::path bob = folder / "Campaigns" / "bob.cmg";
    EXPECT_TRUE(SameFile(bob, folder.path() / "Campaigns" / ".." / "Campaigns" / "." / "bob.cmg"));
#ifndef _WIN32
    std::filesystem::create_symlink(bob, folder / "link.cmg");
    EXPECT_TRUE(SameFile(folder / "link.cmg", bob));
#endif
    WriteBytes(folder / "Campaigns" / "ann.cmg", "x");
    EXPECT_FALSE(SameFile(bob, folder / "Campaigns" / "ann.cmg"));
}

TEST(SameFileTest, KnowsAFileNotThereYetByItsPath) {
    TemporaryFolder folder;
    const std::filesystem::path absent = folder / "Campaigns" / "new.cmg";
    EXPECT_TRUE(SameFile(absent, folder / "Campaigns" / "x" / ".." / "new.cmg"));
    EXPECT_FALSE(SameFile(absent, folder / "Campaigns" / "other.cmg"));
    // One there and one not: not the same.
    WriteBytes(folder / "there.cmg", "x");
    EXPECT_FALSE(SameFile(folder / "there.cmg", absent));
}

TEST(SameFileTest, LetterCaseCountsAsThePlatformCountsIt) {
    TemporaryFolder folder;
    const std::filesystem::path absent = folder / "Campaigns" / "Bob.cmg";
#ifdef _WIN32
    EXPECT_TRUE(SameFile(absent, folder / "Campaigns" / "BOB.CMG"));
#else
    EXPECT_FALSE(SameFile(absent, folder / "Campaigns" / "BOB.CMG"));
#endif
}

}  // namespace
}  // namespace kestavon
