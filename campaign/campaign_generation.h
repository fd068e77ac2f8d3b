// The Generate Campaign command: checks the entry, builds the campaign
// file's path under the application folder, writes the file and tells the
// user what happened, all through the toolkit services.
#pragma once

#include "campaign_entry.h"
#include "toolkit_services.h"

namespace kestavon {

// True when the campaign file was written; false when the command stopped
// before writing or the write failed, which the user has then been told.
bool GenerateCampaign(const CampaignEntry& entry, ToolkitServices& services);

}  // namespace kestavon
