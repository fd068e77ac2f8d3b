#include "campaign_file.h"

#include "codepage.h"
#include "kestavon_version.h"
#include "profile_text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace kestavon {
namespace {

using Field = CampaignField;

// One row of the layout: a value of the entry, or a fixed text (`version`
// set for the program's version). A row with a count stands for that many
// lines, n = 0 to count - 1, with n put in place of the "#" in its section
// or key; a list's line n holds its item n, or nothing past its end.
struct LayoutRow {
    std::string_view section;
    std::string_view key;
    // Empty for fixed and version rows; their lines then carry a null field pointer, which later
    // code tests before using it.
    std::optional<Field> field;
    std::string_view fixed_text = {};
    bool version = false;
    std::size_t count = 1;
    std::string_view written_when_empty = {};  // what an empty value is written as
};

constexpr LayoutRow Value(std::string_view section, std::string_view key, Field field,
                          std::size_t count = 1, std::string_view when_empty = {}) {
    return {section, key, field, {}, false, count, when_empty};
}

constexpr LayoutRow Fixed(std::string_view section, std::string_view key, std::string_view text) {
    return {section, key, std::nullopt, text};
}

// The order here is the order of writing. The 11 single rows, 19 pilot sections and 51 mission
// keys make the 81 lines. The array size must change with the rows: one set too high would add a
// blank row, which still counts as one line.
constexpr std::array<LayoutRow, 13> kLayout = {{
    Fixed("Campaign Global Info", "campaign_name", "%campaign_name_string%"),
    Value("Campaign Global Info", "allegiance", Field::Allegiance),
    Value("Campaign Global Info", "side", Field::Allegiance),
    Value("Campaign Global Info", "next_campaign", Field::NextCampaign, 1, " "),
    Value("Player", "aircraft", Field::Aircraft),
    Value("Player", "skill", Field::Skill),
    Value("Pilot.#", "name", Field::PilotNames, kPilotSections),
    Value("Campaign Mission List", "mission.#", Field::MissionFiles, kMissionKeys),
    Value("strings", "\"campaign_name_string\"", Field::CampaignName),
    Fixed("generator", "program", "Kestavon"),
    {"generator", "version", std::nullopt, {}, true},
    Fixed("generator", "author", "Quennard"),
    Value("generator", "owner", Field::Owner),
}};

// Replaces only the first "#": "Pilot.#" with n = 18 gives "Pilot.18", and a pattern without the
// mark comes back unchanged.
std::string Numbered(std::string_view pattern, std::size_t n) {
    std::string text(pattern);
    const std::size_t mark = text.find('#');
    if (mark != std::string::npos) text.replace(mark, 1, std::to_string(n));
    return text;
}

std::string ValueOf(const LayoutRow& row, const CampaignEntry& entry, std::size_t n) {
    // Tested before the field, since a version row has no field either and would otherwise yield
    // its empty fixed text.
    if (row.version) return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor);
    if (!row.field) return std::string(row.fixed_text);
    const CampaignFieldRow& field = FieldRow(*row.field);
    std::string value;
    if (field.items) {
        const std::vector<std::string>& items = entry.*field.items;
        // With three pilot names, n = 3 to 18 leave the value empty, so those sections are still
        // written.
        if (n < items.size()) value = items[n];
    } else {
        value = entry.*field.text;
    }
    // Only a wholly empty value is substituted: an empty next campaign becomes one space.
    return value.empty() ? std::string(row.written_when_empty) : value;
}

}  // namespace

std::vector<CampaignLine> CampaignFileLines(const CampaignEntry& entry) {
    std::vector<CampaignLine> lines;
    for (const LayoutRow& row : kLayout) {
        for (std::size_t n = 0; n < row.count; ++n) {
            // The pointer leads into the constant field table, so it outlives both the entry and
            // the lines.
            lines.push_back({Numbered(row.section, n), Numbered(row.key, n), ValueOf(row, entry, n),
                             row.field ? &FieldRow(*row.field) : nullptr});
        }
    }
    return lines;
}

std::optional<CampaignWriteOutcome> UnstorableValue(const std::vector<CampaignLine>& lines,
                                                    TextEncoding encoding) {
    for (const CampaignLine& line : lines) {
        if (!line.field) continue;  // fixed texts are plain ASCII
        std::string unstorable = UnstorableCharacters(line.value, encoding);
        if (unstorable.empty()) continue;
        // The path stays empty because only the lines are known here; Store fills it in.
        ProfileWriteOutcome refused = ProfileWriteOutcome::Of(ProfileWriteStatus::RefusedInput, 0, {});
        refused.refused_part = RefusedPart::Value;
        refused.refused_flaw = RefusedFlaw::Unstorable;
        return CampaignWriteOutcome{refused, line.field->words, line.field->label, line.value,
                                    std::move(unstorable), EncodingName(encoding)};
    }
    return std::nullopt;
}

std::vector<CloseValue> CloseValues(const std::vector<CampaignLine>& lines, TextEncoding encoding) {
    std::vector<CloseValue> close;
    for (const CampaignLine& line : lines) {
        if (!line.field) continue;
        auto characters = CloseCharacters(line.value, encoding);
        if (characters.empty()) continue;
        // One value can stand on several lines: the allegiance is written under both "allegiance"
        // and "side", and two pilots may share a name. Label and value together decide what is a
        // repeat.
        const bool listed = std::any_of(close.begin(), close.end(), [&](const CloseValue& value) {
            return value.label == line.field->label && value.value == line.value;
        });
        if (listed) continue;
        // Converting to the file's encoding and back shows the text as a reader will see it.
        close.push_back({line.field->label, line.value, ToUtf8(FromUtf8(line.value, encoding), encoding),
                         std::move(characters)});
    }
    return close;
}

// The text to start from is taken up only when the lines are set, so that
// until then the file's own text is there to be asked about.
CampaignFileWrite::CampaignFileWrite(const std::filesystem::path& path,
                                     std::optional<std::string> start_from)
    : path_(path),
      file_(path),
      start_from_(std::move(start_from)),
      encoding_(start_from_ ? EncodingOf(*start_from_) : file_.encoding()) {}

CampaignWriteOutcome CampaignFileWrite::Store(const CampaignEntry& entry) {
    // Why the file cannot be written comes before what it could not hold.
    if (!file_.opened().stored()) return {file_.opened()};
    if (start_from_) {
        file_.StartFrom(std::move(*start_from_));
        start_from_.reset();
    }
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
            if (!line.field) return {set, {}, {}, line.value};
            return {set, line.field->words, line.field->label, line.value};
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
    // Zero covers every failure alike, whether a refused value or a file that could not be opened
    // or saved.
    return StoreCampaignFile(entry, path).write.stored() ? 1 : 0;
}

}  // namespace kestavon
