// The campaign file: the sections and keys the simulator reads, in the
// order they are written, and the writer that puts one entry there.
#pragma once

#include "campaign_entry.h"
#include "write_outcome.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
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
    std::string_view field;  // the entry's field the value comes from, as the user
                             // knows it ("pilot name"); empty for a fixed value
    std::string_view label;  // the label of the box the value is typed in
                             // ("Player Name:"); empty for a fixed value
    CampaignSource source;
};

// How storing a campaign file went; for refused input, what was refused.
struct CampaignWriteOutcome {
    ProfileWriteOutcome write;
    std::string_view field = {};  // a refused value's field
    std::string_view label = {};  // the label of its box
    std::string value = {};       // the refused value or name
    std::string unstorable = {};  // the characters the file's encoding cannot store
    std::string encoding = {};    // that encoding's name ("Windows-1252")
};

// The 81 lines of `entry`'s campaign file, in the order they are written.
std::vector<CampaignLine> CampaignFileLines(const CampaignEntry& entry);

// Writes the 81 lines to `path`, one key each, in order, and stores them
// in one atomic replacement of the file, holding it against other writers
// meanwhile. It is stored only when every key is; on any failure, a
// refused value included, the file stays as it was. A value with a
// character that the file's encoding cannot store, not even as a close one,
// is refused before any key is set.
CampaignWriteOutcome StoreCampaignFile(const CampaignEntry& entry, const std::filesystem::path& path);

// The same with a plain result: nonzero when the file was stored.
std::int32_t WriteCampaignFile(const CampaignEntry& entry, const std::filesystem::path& path);

}  // namespace kestavon
