// A Campaigns folder looked at before anything is written: a folder takes
// campaign files; a missing one, or a file at its name, is said in the
// words of a write that failed there, and nothing is made.
#include "campaigns_folder.h"

#include "failure_reason.h"

#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace kestavon {
namespace {

using testing::TemporaryFolder;
using testing::WriteBytes;

struct FolderCase {
    const char* name;
    const char* folder;    // under the test's folder
    const char* sentence;  // "%1" for the folder; nullptr when it takes files
};

void PrintTo(const FolderCase& c, std::ostream* out) { *out << c.name; }

class CampaignsFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(CampaignsFolderTest, IsToldByWhatStandsThere) {
    const FolderCase& c = GetParam();
    TemporaryFolder top;
    std::filesystem::create_directory(top / "Campaigns");
    WriteBytes(top / "notes.txt", "not a folder");
    const std::string before = top.Listing();
    const std::filesystem::path folder = top / c.folder;

    const std::optional<ProfileWriteOutcome> fault = CampaignsFolderFault(folder);

    if (c.sentence == nullptr) {
        EXPECT_FALSE(fault.has_value());
    } else {
        ASSERT_TRUE(fault.has_value());
        std::string expected = c.sentence;
        expected.replace(expected.find("%1"), 2, folder.u8string());
        EXPECT_EQ(FailureReason({*fault}), expected);
    }
    EXPECT_EQ(top.Listing(), before);
    EXPECT_TRUE(std::filesystem::is_empty(top / "Campaigns"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CampaignsFolderTest,
    ::testing::Values(FolderCase{"AFolder", "Campaigns", nullptr},
                      FolderCase{"Missing", "Gone", "The folder %1 does not exist."},
                      FolderCase{"InAMissingFolder", "Gone/Campaigns", "The folder %1 does not exist."},
                      FolderCase{"AFileAtItsName", "notes.txt",
                                 "%1 is a file, not the folder that campaign files are written into."},
                      FolderCase{"InAFile", "notes.txt/Campaigns", "The folder %1 does not exist."}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace kestavon
