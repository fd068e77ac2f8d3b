// Steam's KeyValues files as Steam writes them, in both forms of
// libraryfolders.vdf, and what a damaged one still gives.
#include "valve_key_values.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace kestavon {
namespace {

using Paths = std::vector<std::filesystem::path>;

// As Steam writes it now: a block per library.
constexpr char kLibraryFolders[] = R"("libraryfolders"
{
	"0"
	{
		"path"		"/home/pilot/.local/share/Steam"
		"label"		""
		"apps"
		{
			"228980"		"398288470"
		}
	}
	"1"
	{
		"path"		"/mnt/games/Steam Library"
		"label"		"Games \"fast\" disk"
	}
}
)";

// As Steam wrote it before: the libraries beside other keys, by number.
constexpr char kOldLibraryFolders[] = R"("LibraryFolders"
{
	"TimeNextStatsReport"		"1600000000"
	"ContentStatsID"		"-123"
	"1"		"/mnt/games/SteamLibrary"
	"2"		"/media/pilot/Second"
}
)";

TEST(ValveKeyValuesTest, ReadsKeysValuesBlocksAndEscapes) {
    const std::vector<KeyValue> keys = ReadKeyValues(kLibraryFolders);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].key, "libraryfolders");
    ASSERT_TRUE(keys[0].is_block);
    ASSERT_EQ(keys[0].block.size(), 2u);
    const KeyValue* label = keys[0].block[1].Find("LABEL");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->value, "Games \"fast\" disk");
    const KeyValue* apps = keys[0].block[0].Find("apps");
    ASSERT_NE(apps, nullptr);
    ASSERT_TRUE(apps->is_block);
    EXPECT_EQ(apps->block.at(0).key, "228980");
    EXPECT_EQ(apps->block.at(0).value, "398288470");
}

struct LibrariesCase {
    const char* name;
    std::string text;
    Paths libraries;
};

// Blocks in blocks, `depth` deep.
std::string Nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "\"k\" { ";
    return text;
}

void PrintTo(const LibrariesCase& c, std::ostream* out) { *out << c.name; }

class SteamLibrariesTest : public ::testing::TestWithParam<LibrariesCase> {};

TEST_P(SteamLibrariesTest, ListsEveryLibrary) {
    EXPECT_EQ(SteamLibraries(ReadKeyValues(GetParam().text)), GetParam().libraries);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SteamLibrariesTest,
    ::testing::Values(
        LibrariesCase{"Blocks", kLibraryFolders,
                      {"/home/pilot/.local/share/Steam", "/mnt/games/Steam Library"}},
        LibrariesCase{"Numbered", kOldLibraryFolders, {"/mnt/games/SteamLibrary", "/media/pilot/Second"}},
        LibrariesCase{"BareWordsCommentsAndConditions",
                      "// written by hand\nlibraryfolders {\n 0 { path /srv/steam [$LINUX] }\n}\n",
                      {"/srv/steam"}},
        // Cut off in the second library: the first is kept.
        LibrariesCase{"CutShort",
                      "\"libraryfolders\" { \"0\" { \"path\" \"/a\" } \"1\" { \"path\" \"/b",
                      {"/a"}},
        LibrariesCase{"UnmatchedBrace", "\"libraryfolders\" { \"0\" { \"path\" \"/a\" } } }", {"/a"}},
        LibrariesCase{"NotALibraryList", "\"AppState\" { \"path\" \"/a\" }", {}},
        LibrariesCase{"Empty", "", {}},
        // Nested far deeper than any file of Steam's: not read, and no crash.
        LibrariesCase{"TooDeep", "\"libraryfolders\" { \"0\" { \"path\" \"/a\" } " + Nested(100000), {"/a"}}),
    [](const auto& row) { return std::string(row.param.name); });

struct ManifestCase {
    const char* name;
    const char* text;
    const char* game;
};

void PrintTo(const ManifestCase& c, std::ostream* out) { *out << c.name; }

class SteamGameNameTest : public ::testing::TestWithParam<ManifestCase> {};

TEST_P(SteamGameNameTest, IsTheNameSteamShows) {
    EXPECT_EQ(SteamGameName(ReadKeyValues(GetParam().text)), GetParam().game);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SteamGameNameTest,
    ::testing::Values(
        ManifestCase{"Name", "\"AppState\"\n{\n\t\"appid\"\t\t\"15320\"\n\t\"name\"\t\t\"Wings Over Sim\"\n"
                             "\t\"installdir\"\t\t\"WingsSim\"\n}\n",
                     "Wings Over Sim"},
        ManifestCase{"FolderWithoutAName", "\"appstate\" { \"installdir\" \"WingsSim\" }", "WingsSim"},
        ManifestCase{"Neither", "\"AppState\" { \"appid\" \"15320\" }", ""},
        ManifestCase{"NotAManifest", "\"libraryfolders\" { \"name\" \"x\" }", ""}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace kestavon
