#include "mission_folder.h"

#include "campaign_file.h"
#include "file_identity.h"
#include "player_text.h"

#include <algorithm>
#include <utility>

namespace kestavon {

MissionFolderListing::MissionFolderListing(std::string folder, const std::vector<std::string>& names)
    : folder_(std::move(folder)) {
    folded_.reserve(names.size());
    // Names that differ only in letter case fall together here, so size() counts "A.mis" and
    // "a.mis" once.
    for (const std::string& name : names) folded_.insert(FoldedFileName(name));
}

bool MissionFolderListing::Holds(std::string_view name) const {
    return folded_.count(FoldedFileName(name)) != 0;
}

std::optional<MissionFolderListing> ListMissionFolder(const std::filesystem::path& folder,
                                                      std::error_code& error) {
    std::vector<std::string> names;
    std::filesystem::directory_iterator entries(folder, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        std::error_code kind_error;
        // An error of its own, so one entry whose kind cannot be read does not end the listing;
        // such an entry is kept as a file.
        if (!entries->is_directory(kind_error)) names.push_back(entries->path().filename().u8string());
    }
    if (error) return std::nullopt;
    return MissionFolderListing(folder.u8string(), names);
}

std::vector<std::string> MissionsNotFound(const std::vector<std::string>& missions,
                                          const MissionFolderListing& listing) {
    std::vector<std::string> not_found;
    const std::size_t written = std::min(missions.size(), kMissionKeys);
    for (std::size_t i = 0; i < written; ++i) {
        if (!listing.Holds(missions[i])) not_found.push_back(missions[i]);
    }
    return not_found;
}

std::string MissionsNotFoundWarning(const std::vector<std::string>& not_found,
                                    const std::string& folder) {
    std::string text = Filled(
        Words(not_found.size() == 1
                  ? KESTAVON_TEXT("Kestavon",
                                  "This mission file is not in the missions folder %1, so the simulator "
                                  "will not find it:")
                  : KESTAVON_TEXT("Kestavon",
                                  "These mission files are not in the missions folder %1, so the "
                                  "simulator will not find them:")),
        {folder});
    // The names are added after Filled has run, so a "%1" in a file name stays as it is.
    for (const std::string& name : not_found) text += "\n" + name;
    return text;
}

}  // namespace kestavon
