#include "campaign_file.h"

#include "codepage.h"
#include "kestavon_version.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace kestavon {
namespace {

using Source = CampaignSource;

// One row of the layout. A row with a count stands for that many lines,
// n = 0 to count - 1, with n put in place of the "#" in its section or key.
struct LayoutRow {
    std::string_view section;
    std::string_view key;
    Source source;
    std::string_view field = {};  // the entry's field, as the user knows it
    std::string_view label = {};  // the label of the box it is typed in
    std::string_view fixed_text = {};
    std::size_t count = 1;
};

constexpr std::array<LayoutRow, 13> kLayout = {{
    {"Campaign Global Info", "campaign_name", Source::Fixed, {}, {}, "%campaign_name_string%"},
    {"Campaign Global Info", "allegiance", Source::Allegiance, "allegiance code", "Allegiance:"},
    {"Campaign Global Info", "side", Source::Allegiance, "allegiance code", "Allegiance:"},
    {"Campaign Global Info", "next_campaign", Source::NextCampaign, "next campaign", "Next Campaign:"},
    {"Player", "aircraft", Source::Aircraft, "player aircraft", "Player Aircraft:"},
    {"Player", "skill", Source::Skill, "skill", "Skill:"},
    {"Pilot.#", "name", Source::PilotName, "pilot name", "Player Name:", {}, kPilotSections},
    {"Campaign Mission List", "mission.#", Source::MissionFile, "mission file name", "Mission Filename:", {},
     kMissionKeys},
    {"strings", "\"campaign_name_string\"", Source::CampaignName, "campaign name", "Campaign Name:"},
    {"generator", "program", Source::Fixed, {}, {}, "Kestavon"},
    {"generator", "version", Source::Version},
    {"generator", "author", Source::Fixed, {}, {}, "Quennard"},
    {"generator", "owner", Source::Owner, "owner name", "Your Name:"},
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
                             row.field, row.label, row.source});
        }
    }
    return lines;
}

std::optional<CampaignWriteOutcome> UnstorableValue(const std::vector<CampaignLine>& lines,
                                                    TextEncoding encoding) {
    for (const CampaignLine& line : lines) {
        std::string unstorable = UnstorableCharacters(line.value, encoding);
        if (unstorable.empty()) continue;
        ProfileWriteOutcome refused = ProfileWriteOutcome::Of(ProfileWriteStatus::RefusedInput, 0, {});
        refused.refused_part = RefusedPart::Value;
        refused.refused_flaw = RefusedFlaw::Unstorable;
        return CampaignWriteOutcome{refused, line.field, line.label, line.value, std::move(unstorable),
                                    EncodingName(encoding)};
    }
    return std::nullopt;
}

std::vector<CloseValue> CloseValues(const std::vector<CampaignLine>& lines, TextEncoding encoding) {
    std::vector<CloseValue> close;
    for (const CampaignLine& line : lines) {
        auto characters = CloseCharacters(line.value, encoding);
        if (characters.empty()) continue;
        const bool listed = std::any_of(close.begin(), close.end(), [&](const CloseValue& value) {
            return value.label == line.label && value.value == line.value;
        });
        if (listed) continue;
        close.push_back({line.label, line.value, ToUtf8(FromUtf8(line.value, encoding), encoding),
                         std::move(characters)});
    }
    return close;
}

CampaignFileWrite::CampaignFileWrite(const std::filesystem::path& path,
                                     std::optional<std::string> start_from)
    : path_(path), file_(path) {
    if (start_from) file_.StartFrom(std::move(*start_from));
}

CampaignWriteOutcome CampaignFileWrite::Store(const CampaignEntry& entry) {
    // Why the file cannot be written comes before what it could not hold.
    if (!file_.opened().stored()) return {file_.opened()};
    const std::vector<CampaignLine> lines = CampaignFileLines(entry);
    if (std::optional<CampaignWriteOutcome> refused = UnstorableValue(lines, file_.encoding())) {
        refused->write.path = path_;
        return *refused;
    }
    for (const CampaignLine& line : lines) {
        const ProfileWriteOutcome set = file_.Set(line.section, line.key, line.value, ReadAlikeLine::Keep);
        if (set.status == ProfileWriteStatus::RefusedInput) {
            if (set.refused_part == RefusedPart::Section) return {set, {}, {}, line.section};
            if (set.refused_part == RefusedPart::Key) return {set, {}, {}, line.key};
            return {set, line.field, line.label, line.value};
        }
        if (!set.stored()) return {set};
    }
    return {file_.Save()};
}

CampaignWriteOutcome StoreCampaignFile(const CampaignEntry& entry, const std::filesystem::path& path,
                                       std::optional<std::string> start_from) {
    return CampaignFileWrite(path, std::move(start_from)).Store(entry);
}

std::int32_t WriteCampaignFile(const CampaignEntry& entry, const std::filesystem::path& path) {
    return StoreCampaignFile(entry, path).write.stored() ? 1 : 0;
}

}  // namespace kestavon
