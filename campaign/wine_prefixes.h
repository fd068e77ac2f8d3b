// The Wine prefixes of a Linux computer: the folders in which Wine keeps a
// Windows of its own (its C: drive in drive_c), where a Windows simulator
// run under Wine or Steam's Proton has its folder, and its Campaigns folder.
// Found where Wine and the programs that run it keep them, never by a walk
// of the disk: each place is a known folder or a listing one level deep, so
// finding them takes a bounded time.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kestavon {

// What made a prefix, which tells the player which one it is.
enum class PrefixMaker {
    Wine,                // ~/.wine, Wine's own
    WinePrefixVariable,  // the one WINEPREFIX names
    Steam,               // Proton's, for one Steam game
    Bottles,             // a bottle of Bottles
    Lutris,              // one of Lutris's games
};

struct WinePrefix {
    PrefixMaker maker;
    // What tells it apart among the maker's: the Steam game's name (else
    // its number), the bottle's, the folder's; empty for ~/.wine.
    std::string name;
    std::filesystem::path folder;  // the prefix, which holds drive_c
};

// Where a user's prefixes are looked for.
struct PrefixPlaces {
    std::filesystem::path home;         // the home folder
    std::filesystem::path data_home;    // XDG_DATA_HOME, else ~/.local/share
    std::filesystem::path config_home;  // XDG_CONFIG_HOME, else ~/.config
    std::filesystem::path wine_prefix;  // WINEPREFIX; empty when not set
};

// The prefixes found, each once (by its folder, links followed), in this
// order: ~/.wine, WINEPREFIX's, Steam's in every library Steam lists,
// Bottles', Lutris's. A folder is a prefix when it holds drive_c.
std::vector<WinePrefix> FindWinePrefixes(const PrefixPlaces& places);

}  // namespace kestavon
