// The mission files a missions folder holds, and which entries of a mission
// list name none of them. The simulator looks a mission up by its file name
// as Windows does, without regard to letter case (see file_identity.h).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_set>
#include <vector>

namespace kestavon {

class MissionFolderListing {
public:
    // The folder as the player knows it (UTF-8, spelled as the platform
    // spells paths) and the names of the files in it.
    MissionFolderListing(std::string folder, const std::vector<std::string>& names);

    const std::string& folder() const { return folder_; }
    std::size_t size() const { return folded_.size(); }

    // True when the folder holds a file of that name, in any letter case.
    bool Holds(std::string_view name) const;

private:
    std::string folder_;
    std::unordered_set<std::string> folded_;
};

// Lists the files (not the folders) in `folder`; nothing, and the system's
// error in `error`, when the folder cannot be read.
std::optional<MissionFolderListing> ListMissionFolder(const std::filesystem::path& folder,
                                                      std::error_code& error);

// The entries of `missions` that reach the campaign file (the first
// kMissionKeys) and name no file of `listing`, in the list's order.
std::vector<std::string> MissionsNotFound(const std::vector<std::string>& missions,
                                          const MissionFolderListing& listing);

// The warning that lists `not_found` and names the folder looked in.
std::string MissionsNotFoundWarning(const std::vector<std::string>& not_found,
                                    const std::string& folder);

}  // namespace kestavon
