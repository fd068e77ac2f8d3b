// A folder in a Wine prefix as the Windows programs there see it, through
// the prefix's drive letters, and a folder in no prefix, which has none.
#include "windows_form.h"

#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace kestavon {
namespace {

namespace fs = std::filesystem;
using testing::TemporaryFolder;

struct FormCase {
    const char* name;
    const char* folder;  // under the test's folder, which holds the prefix "pfx"
    std::optional<std::string> form;
};

void PrintTo(const FormCase& c, std::ostream* out) { *out << c.name; }

class WindowsFormTest : public ::testing::TestWithParam<FormCase> {
protected:
    // A prefix as Wine makes it: C: its drive_c, D: a folder beside it, Z:
    // the whole disk; and one without dosdevices, as a copied prefix may be.
    WindowsFormTest() {
        fs::create_directories(top_ / "pfx/drive_c/Program Files/Sim/Campaigns");
        fs::create_directories(top_ / "pfx/dosdevices");
        fs::create_directories(top_ / "games/Sim/Campaigns");
        fs::create_directory_symlink("../drive_c", top_ / "pfx/dosdevices/c:");
        fs::create_directory_symlink(top_ / "games", top_ / "pfx/dosdevices/d:");
        fs::create_directory_symlink("/", top_ / "pfx/dosdevices/z:");
        fs::create_directories(top_ / "bare/drive_c/Sim/Campaigns");
        fs::create_directories(top_ / "elsewhere/Campaigns");
    }

    TemporaryFolder top_;
};

TEST_P(WindowsFormTest, IsThePathTheSimulatorSees) {
    EXPECT_EQ(WindowsForm(top_ / GetParam().folder), GetParam().form);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowsFormTest,
    ::testing::Values(
        FormCase{"OnDriveC", "pfx/drive_c/Program Files/Sim/Campaigns", "C:\\Program Files\\Sim\\Campaigns"},
        FormCase{"TheDriveItself", "pfx/drive_c", "C:\\"},
        FormCase{"DotsTakenOut", "pfx/drive_c/Program Files/../Program Files/Sim/./Campaigns",
                 "C:\\Program Files\\Sim\\Campaigns"},
        FormCase{"WithoutDosDevices", "bare/drive_c/Sim/Campaigns", "C:\\Sim\\Campaigns"},
        FormCase{"InNoPrefix", "elsewhere/Campaigns", std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

// The drive whose folder holds a path most closely names it: D: for its
// own folder, not Z: for the whole disk.
TEST(WindowsFormThroughTest, TheClosestDriveNamesIt) {
    const std::vector<DriveLetter> drives = {{'Z', "/"}, {'D', "/mnt/games"}, {'C', "/home/p/.wine/drive_c"}};
    EXPECT_EQ(WindowsFormThrough("/mnt/games/Sim/Campaigns", drives), "D:\\Sim\\Campaigns");
    EXPECT_EQ(WindowsFormThrough("/home/p/.wine/drive_c/Sim", drives), "C:\\Sim");
    EXPECT_EQ(WindowsFormThrough("/home/p/Campaigns", drives), "Z:\\home\\p\\Campaigns");
    EXPECT_EQ(WindowsFormThrough("/mnt/gamesX/Sim", {{'D', "/mnt/games"}}), std::nullopt);
}

TEST(DriveLettersTest, AreTheLinksOfDosDevices) {
    TemporaryFolder top;
    fs::create_directories(top / "pfx/drive_c");
    fs::create_directories(top / "pfx/dosdevices");
    fs::create_directory_symlink("../drive_c", top / "pfx/dosdevices/c:");
    fs::create_directory_symlink("/mnt/cdrom", top / "pfx/dosdevices/e:");
    fs::create_symlink("/dev/sr0", top / "pfx/dosdevices/e::");  // the drive's device, no folder
    std::vector<DriveLetter> drives = DriveLettersOf(top / "pfx");
    std::sort(drives.begin(), drives.end(), [](const auto& a, const auto& b) { return a.letter < b.letter; });
    ASSERT_EQ(drives.size(), 2u);
    EXPECT_EQ(drives[0].letter, 'C');
    EXPECT_EQ(drives[0].folder, top / "pfx/drive_c");
    EXPECT_EQ(drives[1].letter, 'E');
    EXPECT_EQ(drives[1].folder, fs::path("/mnt/cdrom"));
}

}  // namespace
}  // namespace kestavon
