#include "campaign_file.h"

#include "kestavon_version.h"
#include "profile_writer.h"

#include <array>
#include <string_view>

namespace kestavon {
namespace {

using Source = CampaignSource;

// One row of the layout. A row with a count stands for that many lines,
// n = 0 to count - 1, with n put in place of the "#" in its section or key.
struct LayoutRow {
    std::string_view section;
    std::string_view key;
    Source source;
    std::string_view fixed_text = {};
    std::size_t count = 1;
};

constexpr std::array<LayoutRow, 13> kLayout = {{
    {"Campaign Global Info", "campaign_name", Source::Fixed, "%campaign_name_string%"},
    {"Campaign Global Info", "allegiance", Source::Allegiance},
    {"Campaign Global Info", "side", Source::Allegiance},
    {"Campaign Global Info", "next_campaign", Source::NextCampaign},
    {"Player", "aircraft", Source::Aircraft},
    {"Player", "skill", Source::Skill},
    {"Pilot.#", "name", Source::PilotName, {}, kPilotSections},
    {"Campaign Mission List", "mission.#", Source::MissionFile, {}, kMissionKeys},
    {"strings", "\"campaign_name_string\"", Source::CampaignName},
    {"generator", "program", Source::Fixed, "Kestavon"},
    {"generator", "version", Source::Version},
    {"generator", "author", Source::Fixed, "Quennard"},
    {"generator", "owner", Source::Owner},
}};

std::string Numbered(std::string_view pattern, std::size_t n) {
    std::string text(pattern);
    const std::size_t mark = text.find('#');
    if (mark != std::string::npos) text.replace(mark, 1, std::to_string(n));
    return text;
}

std::string ItemOrEmpty(const std::vector<std::string>& list, std::size_t n) {
    return n < list.size() ? list[n] : std::string();
}

std::string ValueOf(const LayoutRow& row, const CampaignEntry& entry, std::size_t n) {
    switch (row.source) {
        case Source::Fixed: return std::string(row.fixed_text);
        case Source::Allegiance: return entry.allegiance;
        case Source::NextCampaign: return entry.next_campaign.empty() ? " " : entry.next_campaign;
        case Source::Aircraft: return entry.aircraft;
        case Source::Skill: return entry.skill;
        case Source::PilotName: return ItemOrEmpty(entry.pilot_names, n);
        case Source::MissionFile: return ItemOrEmpty(entry.mission_files, n);
        case Source::CampaignName: return entry.campaign_name;
        case Source::Version:
            return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor);
        case Source::Owner: return entry.owner;
    }
    return {};
}

}  // namespace

std::vector<CampaignLine> CampaignFileLines(const CampaignEntry& entry) {
    std::vector<CampaignLine> lines;
    for (const LayoutRow& row : kLayout) {
        for (std::size_t n = 0; n < row.count; ++n) {
            lines.push_back({Numbered(row.section, n), Numbered(row.key, n), ValueOf(row, entry, n),
                             row.source});
        }
    }
    return lines;
}

std::int32_t WriteCampaignFile(const CampaignEntry& entry, const std::filesystem::path& path) {
    ProfileFile file(path);
    for (const CampaignLine& line : CampaignFileLines(entry)) {
        if (!file.Set(line.section, line.key, line.value).stored()) return 0;
    }
    return file.Save().stored() ? 1 : 0;
}

}  // namespace kestavon
