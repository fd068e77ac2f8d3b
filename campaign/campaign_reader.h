// Reading a campaign file back into the entry that would write it.
#pragma once

#include "campaign_entry.h"
#include "profile_reader.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

namespace kestavon {

struct CampaignReadOutcome {
    ProfileReadStatus file = ProfileReadStatus::Read;
    std::error_code error;        // the system's error behind CannotRead and NotAFile
    bool holds_campaign = false;  // at least one of the campaign file's keys is there
    CampaignEntry entry;
    std::uint64_t fingerprint = 0;  // of the bytes the entry was read from (fingerprint.h)

    bool read() const { return file == ProfileReadStatus::Read && holds_campaign; }
};

// Reads the campaign file at `path`. Each value comes from the first key the
// campaign file writer sets from it (the allegiance from `allegiance`, not
// `side`), found by the writer's rules and read as the simulator reads it
// (see ProfileReader): so the single space written for an empty next
// campaign reads as empty. The pilot and mission lists take the non-empty
// names in order; the file name without ".cmg" is the Save As text. Values
// are taken whole, however long.
CampaignReadOutcome ReadCampaignFile(const std::filesystem::path& path);

// The same for the bytes of the file at `path`, read already.
CampaignReadOutcome ReadCampaignText(const std::filesystem::path& path, std::string bytes);

// Why `outcome` is no campaign to open, in words for the user, naming the
// file: "The campaign file ... cannot be opened: ...".
std::string CampaignReadFailure(const std::filesystem::path& path,
                                const CampaignReadOutcome& outcome);

}  // namespace kestavon
