// The plain sentence that tells the user why a campaign file was not
// stored: which file or folder, and what went wrong with it.
#pragma once

#include "campaign_file.h"

#include <string>

namespace kestavon {

std::string FailureReason(const CampaignWriteOutcome& outcome);

}  // namespace kestavon
