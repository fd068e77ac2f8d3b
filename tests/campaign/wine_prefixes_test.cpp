// The Wine prefixes of a home folder made for the test: Wine's own, the one
// WINEPREFIX names, Proton's in every Steam library Steam lists (named by
// the game's manifest), Bottles' and Lutris's; each once, in that order.
#include "wine_prefixes.h"

#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace kestavon {
namespace {

namespace fs = std::filesystem;
using testing::TemporaryFolder;
using testing::WriteBytes;

struct Found {
    PrefixMaker maker;
    std::string name;
    std::string folder;  // under the test's folder

    bool operator==(const Found& other) const {
        return maker == other.maker && name == other.name && folder == other.folder;
    }
};

void PrintTo(const Found& f, std::ostream* out) {
    *out << static_cast<int>(f.maker) << " \"" << f.name << "\" " << f.folder;
}

class WinePrefixesTest : public ::testing::Test {
protected:
    void Prefix(const std::string& folder) { fs::create_directories(top_ / folder / "drive_c"); }

    std::vector<Found> FoundUnder(const PrefixPlaces& places) {
        std::vector<Found> found;
        for (const WinePrefix& prefix : FindWinePrefixes(places)) {
            found.push_back({prefix.maker, prefix.name, prefix.folder.lexically_relative(top_.path()).string()});
        }
        return found;
    }

    PrefixPlaces Places(const std::string& wine_prefix = {}) const {
        return {top_ / "home", top_ / "home/.local/share", top_ / "home/.config",
                wine_prefix.empty() ? fs::path() : top_ / wine_prefix};
    }

    TemporaryFolder top_;
};

TEST_F(WinePrefixesTest, EveryKindIsFoundAndNamed) {
    Prefix("home/.wine");
    Prefix("games/sim-prefix");
    // Steam in its usual place, with a second library elsewhere that its
    // libraryfolders.vdf lists; a game's manifest lies in the library that
    // holds the game.
    const std::string steam = "home/.local/share/Steam";
    fs::create_directories(top_ / steam / "steamapps");
    fs::create_directories(top_ / "library/steamapps");
    WriteBytes(top_ / steam / "steamapps/libraryfolders.vdf",
               "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + (top_ / steam).string() +
                   "\"\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" + (top_ / "library").string() + "\"\n\t}\n}\n");
    Prefix(steam + "/steamapps/compatdata/15320/pfx");
    Prefix("library/steamapps/compatdata/220/pfx");
    fs::create_directories(top_ / "library/steamapps/compatdata/221");  // no prefix yet
    WriteBytes(top_ / "library/steamapps/appmanifest_15320.acf",
               "\"AppState\"\n{\n\t\"appid\"\t\t\"15320\"\n\t\"name\"\t\t\"Wings Over Sim\"\n}\n");
    Prefix("home/.local/share/bottles/bottles/Sim Bottle");
    fs::create_directories(top_ / "home/.config/lutris/games");
    WriteBytes(top_ / "home/.config/lutris/games/sim-1700000000.yml",
               "game:\n  exe: /x/sim.exe\n  prefix: " + (top_ / "lutris/sim").string() + "\nsystem: {}\n");
    Prefix("lutris/sim");
    Prefix("home/Games/other-game");

    EXPECT_EQ(FoundUnder(Places("games/sim-prefix")),
              (std::vector<Found>{
                  {PrefixMaker::Wine, "", "home/.wine"},
                  {PrefixMaker::WinePrefixVariable, "sim-prefix", "games/sim-prefix"},
                  {PrefixMaker::Steam, "Wings Over Sim", steam + "/steamapps/compatdata/15320/pfx"},
                  {PrefixMaker::Steam, "220", "library/steamapps/compatdata/220/pfx"},
                  {PrefixMaker::Bottles, "Sim Bottle", "home/.local/share/bottles/bottles/Sim Bottle"},
                  {PrefixMaker::Lutris, "sim", "lutris/sim"},
                  {PrefixMaker::Lutris, "other-game", "home/Games/other-game"},
              }));
}

// Steam reached by its usual links as well as by its folder, and WINEPREFIX
// naming ~/.wine: each prefix once, by the first way found.
TEST_F(WinePrefixesTest, APrefixReachedTwiceIsFoundOnce) {
    Prefix("home/.wine");
    const std::string steam = "home/.local/share/Steam";
    Prefix(steam + "/steamapps/compatdata/15320/pfx");
    fs::create_directories(top_ / "home/.steam");
    fs::create_directory_symlink(top_ / steam, top_ / "home/.steam/steam");
    fs::create_directory_symlink(top_ / steam, top_ / "home/.steam/root");
    WriteBytes(top_ / steam / "steamapps/libraryfolders.vdf",
               "\"libraryfolders\" { \"0\" { \"path\" \"" + (top_ / "home/.steam/steam").string() + "\" } }");

    EXPECT_EQ(FoundUnder(Places("home/.wine/")),
              (std::vector<Found>{
                  {PrefixMaker::Wine, "", "home/.wine"},
                  {PrefixMaker::Steam, "15320", steam + "/steamapps/compatdata/15320/pfx"},
              }));
}

TEST_F(WinePrefixesTest, NothingIsFoundInAHomeWithoutPrefixes) {
    fs::create_directories(top_ / "home/.wine");  // no drive_c: not a prefix
    fs::create_directories(top_ / "home/.local/share/Steam/steamapps/compatdata/15320");
    EXPECT_EQ(FoundUnder(Places()), std::vector<Found>{});
}

}  // namespace
}  // namespace kestavon
