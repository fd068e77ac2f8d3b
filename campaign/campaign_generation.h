// The Generate Campaign command: checks the entry, builds the campaign
// file's path in the Campaigns folder in use, writes the file and tells the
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

// The Campaigns folder beside the program: "Campaigns" in the application
// folder (UTF-8), which is the simulator's when the program is installed in
// the simulator's folder. Campaign files go there while the player has
// chosen no other.
std::filesystem::path CampaignsFolderBesideProgram(const std::string& application_folder);

// Runs the command for `entry`, writing into `campaigns_folder`, and gives the campaign file written, known by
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
// the command works on its own copies of the entry, of the folder and of
// `known`, and `missions` must be a snapshot that nothing changes until it
// returns. The folder is neither tested nor created: a missing one fails
// the write, with its reason, and nothing is written anywhere else.
std::optional<KnownCampaign> GenerateCampaign(CampaignEntry entry, const std::filesystem::path& campaigns_folder,
                                              ToolkitServices& services,
                                              std::optional<KnownCampaign> known,
                                              const MissionFolderListing* missions = nullptr);

}  // namespace kestavon
