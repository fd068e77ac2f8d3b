// Steam's own files in its KeyValues text: libraryfolders.vdf, which lists
// the Steam libraries of a computer, and appmanifest_<id>.acf, which
// describes a game installed in one. Read to find the Wine prefixes Steam's
// Proton makes for Windows games (wine_prefixes.h).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kestavon {

// One key with its text value, or with a block of keys in braces.
struct KeyValue {
    std::string key;
    std::string value;
    std::vector<KeyValue> block;
    bool is_block = false;

    // The first key of the block named `name` (ASCII letter case ignored, as
    // Steam ignores it); null when there is none.
    const KeyValue* Find(std::string_view name) const;
};

// The top-level keys of a KeyValues text: keys and values in double quotes
// (with the escapes \" \\ \n \t) or bare, blocks in braces, comments from
// "//" to the end of the line, and conditions in square brackets after a
// value, which are skipped. Reading stops at what cannot be read (an
// unmatched brace, a key without its value, blocks nested deeper than any
// of Steam's), keeping what came before.
std::vector<KeyValue> ReadKeyValues(std::string_view text);

// The folders of the Steam libraries that a libraryfolders.vdf lists, in
// its order: each library's "path", or in the file's older form the folder
// given under a number.
std::vector<std::filesystem::path> SteamLibraries(const std::vector<KeyValue>& library_folders);

// The name of the game an appmanifest_<id>.acf describes, as Steam shows
// it, else the name of its folder; empty when it gives neither.
std::string SteamGameName(const std::vector<KeyValue>& manifest);

}  // namespace kestavon
