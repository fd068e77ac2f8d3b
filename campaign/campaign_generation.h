// The Generate Campaign command: checks the entry, builds the campaign
// file's path under the application folder, writes the file and tells the
// user what happened, all through the toolkit services.
#pragma once

#include "campaign_entry.h"
#include "known_campaign.h"
#include "mission_folder.h"
#include "toolkit_services.h"

#include <filesystem>
#include <optional>
#include <string>

namespace kestavon {

// The folder campaign files are written to: "Campaigns" in the application
// folder (UTF-8), which is the simulator's when the program is installed in
// the simulator's folder.
std::filesystem::path CampaignsFolder(const std::string& application_folder);

// Runs the command for `entry` and gives the campaign file written, known by
// the very bytes written, which is then the window's campaign; nothing when
// the command stopped before writing, the user chose not to write, or the
// write failed, which the user has then been told.
//
// `known` is the campaign file the window knows (see known_campaign.h). A
// file of that name that is not the window's campaign, or that another
// program changed since, is replaced only when the user says so; a campaign
// opened from another place is copied into place with its own lines;
// letters the file stores as close ones are shown before anything is
// written, and the user may go back.
//
// With `missions`, the missions folder as last listed, the mission files
// written that name no file there are listed in one warning after the
// warnings about the inputs; the command goes on.
//
// Every box runs the event loop, in which the caller's state may change:
// the command works on its own copies of the entry and of `known`, and
// `missions` must be a snapshot that nothing changes until it returns.
std::optional<KnownCampaign> GenerateCampaign(CampaignEntry entry, ToolkitServices& services,
                                              std::optional<KnownCampaign> known,
                                              const MissionFolderListing* missions = nullptr);

}  // namespace kestavon
