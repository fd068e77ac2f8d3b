// Whether campaign files can go into a Campaigns folder, asked before
// anything is written: the program tells the player at start that a folder
// they chose cannot be used, rather than at their first Generate Campaign.
#pragma once

#include "write_outcome.h"

#include <filesystem>
#include <optional>

namespace kestavon {

// Nothing when campaign files can be written into `folder`, as far as can be
// told without writing there; otherwise why not, as the writer gives a
// failure that lies with the folder (FailureReason words it): it does not
// exist, a file stands at its name, or (where the system says so without a
// write) this user may not write in it. The folder is only looked at, never
// made.
std::optional<ProfileWriteOutcome> CampaignsFolderFault(const std::filesystem::path& folder);

}  // namespace kestavon
