// The Generate Campaign command: checks the entry, builds the campaign
// file's path under the application folder, writes the file and tells the
// user what happened, all through the toolkit services.
#pragma once

#include "campaign_entry.h"
#include "toolkit_services.h"

namespace kestavon {

void GenerateCampaign(const CampaignEntry& entry, ToolkitServices& services);

}  // namespace kestavon
