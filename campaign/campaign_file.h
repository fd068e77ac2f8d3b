// The campaign file: the sections and keys the simulator reads, in the
// order they are written, and the writer that puts one entry there.
#pragma once

#include "campaign_entry.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kestavon {

inline constexpr std::size_t kPilotSections = 19;  // Pilot.0 to Pilot.18
inline constexpr std::size_t kMissionKeys = 51;    // mission.0 to mission.50

// Where a line's value comes from.
enum class CampaignSource {
    Fixed,         // the text in the layout
    Allegiance,
    NextCampaign,  // a single space when empty
    Aircraft,
    Skill,
    PilotName,     // item n of the pilot list, empty past its end
    MissionFile,   // item n of the mission list, empty past its end
    CampaignName,
    Version,
    Owner,
};

struct CampaignLine {
    std::string section;
    std::string key;
    std::string value;
    CampaignSource source;
};

// The 81 lines of `entry`'s campaign file, in the order they are written.
std::vector<CampaignLine> CampaignFileLines(const CampaignEntry& entry);

// Writes the 81 lines to `path`, one key each, in order, and stores them
// in one atomic replacement of the file. The result is nonzero only when
// every key was stored; on any failure, a refused value included, the file
// stays as it was.
std::int32_t WriteCampaignFile(const CampaignEntry& entry, const std::filesystem::path& path);

}  // namespace kestavon
