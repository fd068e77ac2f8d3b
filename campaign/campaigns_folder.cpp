#include "campaigns_folder.h"

#include <cerrno>
#include <system_error>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace kestavon {

std::optional<ProfileWriteOutcome> CampaignsFolderFault(const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(folder, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return ProfileWriteOutcome::InFolder(ENOENT, folder);
    }
    if (error) return ProfileWriteOutcome::InFolder(error.value(), folder);
    if (status.type() != std::filesystem::file_type::directory) {
        return ProfileWriteOutcome::InFolder(ENOTDIR, folder);
    }
#ifndef _WIN32
    // New files are made in a folder that may be written and searched. On
    // Windows only a write tells: the folder's access rights are the
    // system's to weigh.
    if (access(folder.c_str(), W_OK | X_OK) != 0) return ProfileWriteOutcome::InFolder(errno, folder);
#endif
    return std::nullopt;
}

}  // namespace kestavon
