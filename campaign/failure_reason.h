// The plain sentence that tells the user why a campaign file was not
// stored: which file or folder, and what went wrong with it.
#pragma once

#include "campaign_file.h"
#include "profile_reader.h"

#include <system_error>

#include <string>

namespace kestavon {

std::string FailureReason(const CampaignWriteOutcome& outcome);

// Why a profile file could not be read, in the same words, as the end of a
// sentence about the file: "it is a folder, not a file".
std::string ReadFailureReason(ProfileReadStatus status, const std::error_code& error);

}  // namespace kestavon
