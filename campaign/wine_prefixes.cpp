#include "wine_prefixes.h"

#include "profile_reader.h"
#include "valve_key_values.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <system_error>
#include <utility>

namespace kestavon {
namespace {

namespace fs = std::filesystem;

// No folder Wine's programs fill holds more; a listing stops there, so a
// folder that is not what it seems costs little.
constexpr std::size_t kLargestListing = 512;

bool IsPrefix(const fs::path& folder) {
    std::error_code error;
    return fs::is_directory(folder / "drive_c", error);
}

// The folders in `folder`, sorted by name, at most kLargestListing.
std::vector<fs::path> FoldersIn(const fs::path& folder) {
    std::vector<fs::path> found;
    std::error_code error;
    for (fs::directory_iterator item(folder, error), end; !error && item != end; item.increment(error)) {
        if (found.size() == kLargestListing) break;
        std::error_code type_error;
        if (item->is_directory(type_error)) found.push_back(item->path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::string TextOf(const fs::path& file) {
    std::string text;
    std::error_code error;
    if (ReadProfileFile(file, text, error) != ProfileReadStatus::Read) text.clear();
    return text;
}

class Finder {
public:
    void Add(PrefixMaker maker, std::string name, const fs::path& folder) {
        if (!IsPrefix(folder)) return;
        std::error_code error;
        fs::path same = fs::canonical(folder, error);
        if (error) same = folder;
        if (std::find(seen_.begin(), seen_.end(), same) != seen_.end()) return;
        seen_.push_back(same);
        found_.push_back({maker, std::move(name), folder});
    }

    std::vector<WinePrefix> Found() && { return std::move(found_); }

private:
    std::vector<fs::path> seen_;
    std::vector<WinePrefix> found_;
};

// The libraries of every Steam installation: each installation's own
// folder and those its libraryfolders.vdf lists, each once.
std::vector<fs::path> SteamLibraryFolders(const PrefixPlaces& places) {
    const fs::path flatpak = places.home / ".var/app/com.valvesoftware.Steam";
    const fs::path installations[] = {places.data_home / "Steam", places.home / ".steam/steam",
                                      places.home / ".steam/root", flatpak / ".local/share/Steam",
                                      flatpak / "data/Steam"};
    std::vector<fs::path> libraries;
    std::vector<fs::path> seen;
    const auto add = [&](const fs::path& library) {
        std::error_code error;
        fs::path same = fs::canonical(library, error);
        if (error || std::find(seen.begin(), seen.end(), same) != seen.end()) return;
        seen.push_back(same);
        libraries.push_back(library);
    };
    for (const fs::path& steam : installations) {
        add(steam);
        for (const char* listed : {"steamapps/libraryfolders.vdf", "config/libraryfolders.vdf"}) {
            for (const fs::path& library : SteamLibraries(ReadKeyValues(TextOf(steam / listed)))) add(library);
        }
    }
    return libraries;
}

// The game's name from its manifest in whichever library holds it; its
// number when none does.
std::string SteamGameOf(const std::string& number, const std::vector<fs::path>& libraries) {
    for (const fs::path& library : libraries) {
        const std::string name =
            SteamGameName(ReadKeyValues(TextOf(library / "steamapps" / ("appmanifest_" + number + ".acf"))));
        if (!name.empty()) return name;
    }
    return number;
}

void FindSteamPrefixes(const PrefixPlaces& places, Finder& finder) {
    const std::vector<fs::path> libraries = SteamLibraryFolders(places);
    for (const fs::path& library : libraries) {
        for (const fs::path& game : FoldersIn(library / "steamapps/compatdata")) {
            const fs::path prefix = game / "pfx";
            if (IsPrefix(prefix)) {
                finder.Add(PrefixMaker::Steam, SteamGameOf(game.filename().u8string(), libraries), prefix);
            }
        }
    }
}

// The prefix a Lutris game's settings name ("    prefix: /home/me/Games/x").
fs::path LutrisPrefixOf(const std::string& settings) {
    constexpr std::string_view kKey = "prefix:";
    std::size_t line = 0;
    while (line < settings.size()) {
        std::size_t end = settings.find('\n', line);
        if (end == std::string::npos) end = settings.size();
        std::string_view text(settings.data() + line, end - line);
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
        while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.remove_suffix(1);
        if (text.substr(0, kKey.size()) == kKey) {
            text.remove_prefix(kKey.size());
            while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
            if (text.size() >= 2 && (text.front() == '\'' || text.front() == '"') && text.back() == text.front()) {
                text = text.substr(1, text.size() - 2);
            }
            if (!text.empty()) return fs::u8path(std::string(text));
        }
        line = end + 1;
    }
    return {};
}

void FindLutrisPrefixes(const PrefixPlaces& places, Finder& finder) {
    for (const fs::path& games : {places.config_home / "lutris/games", places.data_home / "lutris/games"}) {
        std::vector<fs::path> settings;
        std::error_code error;
        for (fs::directory_iterator item(games, error), end; !error && item != end; item.increment(error)) {
            if (settings.size() == kLargestListing) break;
            if (item->path().extension() == ".yml") settings.push_back(item->path());
        }
        std::sort(settings.begin(), settings.end());
        for (const fs::path& file : settings) {
            const fs::path prefix = LutrisPrefixOf(TextOf(file));
            if (!prefix.empty()) finder.Add(PrefixMaker::Lutris, prefix.filename().u8string(), prefix);
        }
    }
    // Where Lutris makes a game's prefix unless told otherwise.
    for (const fs::path& prefix : FoldersIn(places.home / "Games")) {
        finder.Add(PrefixMaker::Lutris, prefix.filename().u8string(), prefix);
    }
}

}  // namespace

std::vector<WinePrefix> FindWinePrefixes(const PrefixPlaces& places) {
    Finder finder;
    finder.Add(PrefixMaker::Wine, {}, places.home / ".wine");
    if (!places.wine_prefix.empty()) {
        // "/home/me/games/" is the folder "games".
        const fs::path named = places.wine_prefix.has_filename() ? places.wine_prefix
                                                                 : places.wine_prefix.parent_path();
        finder.Add(PrefixMaker::WinePrefixVariable, named.filename().u8string(), named);
    }
    FindSteamPrefixes(places, finder);
    for (const fs::path& bottles : {places.data_home / "bottles/bottles",
                                    places.home / ".var/app/com.usebottles.bottles/data/bottles/bottles"}) {
        for (const fs::path& bottle : FoldersIn(bottles)) {
            finder.Add(PrefixMaker::Bottles, bottle.filename().u8string(), bottle);
        }
    }
    FindLutrisPrefixes(places, finder);
    return std::move(finder).Found();
}

}  // namespace kestavon
