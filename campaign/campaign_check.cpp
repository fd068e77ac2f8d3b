#include "campaign_check.h"

#include "campaign_file.h"
#include "campaign_reader.h"
#include "file_identity.h"
#include "file_name_rules.h"
#include "fingerprint.h"
#include "generation_messages.h"
#include "generation_warnings.h"
#include "player_text.h"
#include "profile_text.h"
#include "system_code_page.h"
#include "utf8.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>
#include <utility>

namespace kestavon {

bool CampaignProblem::operator==(const CampaignProblem& other) const {
    return weight == other.weight && field == other.field && item == other.item && line == other.line &&
           sentence == other.sentence && remedy == other.remedy;
}

namespace {

CampaignProblem Problem(ProblemWeight weight, const CampaignFieldRow* field, std::optional<std::size_t> item,
                        std::string sentence, ProblemRemedy remedy = ProblemRemedy::None) {
    CampaignProblem problem;
    problem.weight = weight;
    problem.field = field;
    problem.item = item;
    problem.sentence = std::move(sentence);
    problem.remedy = remedy;
    return problem;
}

// Each value of the entry with its field and, in a list, its place.
struct EntryValue {
    const CampaignFieldRow* field;
    std::optional<std::size_t> item;
    const std::string* value;
};

std::vector<EntryValue> ValuesOf(const CampaignEntry& entry) {
    std::vector<EntryValue> values;
    for (const CampaignFieldRow& field : kCampaignFields) {
        if (field.text) {
            values.push_back({&field, std::nullopt, &(entry.*field.text)});
        } else {
            const std::vector<std::string>& items = entry.*field.items;
            for (std::size_t i = 0; i < items.size(); ++i) values.push_back({&field, i, &items[i]});
        }
    }
    return values;
}

// The value, its box's label first: "Player Name: \"Bob\"" is said by each
// sentence from the label and the value.
std::string Label(const CampaignFieldRow& field) { return Words(field.label); }

void CheckNames(const CampaignEntry& entry, std::vector<CampaignProblem>& problems) {
    const CampaignFieldRow& save_as = FieldRow(CampaignField::SaveAs);
    if (HoldsForbiddenCharacter(entry.save_as)) {
        problems.push_back(
            Problem(ProblemWeight::Blocks, &save_as, std::nullopt, Words(kForbiddenCharacterWarning)));
    } else if (IsDeviceName(entry.save_as)) {
        problems.push_back(Problem(ProblemWeight::Blocks, &save_as, std::nullopt, Words(kDeviceNameWarning)));
    }
}

void CheckLetters(const CampaignEntry& entry, TextEncoding encoding, std::vector<CampaignProblem>& problems) {
    for (const EntryValue& value : ValuesOf(entry)) {
        const std::string unstorable = UnstorableCharacters(*value.value, encoding);
        if (!unstorable.empty()) {
            problems.push_back(Problem(
                ProblemWeight::Blocks, value.field, value.item,
                Filled(Words(KESTAVON_TEXT("Kestavon",
                                           "%1 \"%2\" holds characters that the campaign file cannot store "
                                           "in %3: %4.")),
                       {Label(*value.field), *value.value, EncodingName(encoding), ListedCharacters(unstorable)})));
            continue;
        }
        const auto close = CloseCharacters(*value.value, encoding);
        if (close.empty()) continue;
        const std::string letter_as = Words(KESTAVON_TEXT("Kestavon", "%1 as %2"));
        std::string letters;
        for (const auto& [letter, as] : close) {
            if (!letters.empty()) letters += ", ";
            letters += Filled(letter_as, {letter, as});
        }
        problems.push_back(Problem(
            ProblemWeight::Slip, value.field, value.item,
            Filled(Words(KESTAVON_TEXT("Kestavon", "%1 \"%2\" will be stored as \"%3\" (%4).")),
                   {Label(*value.field), *value.value, ToUtf8(FromUtf8(*value.value, encoding), encoding),
                    letters}),
            ProblemRemedy::WriteCloseLetters));
    }
}

void CheckHowRead(const CampaignEntry& entry, std::vector<CampaignProblem>& problems) {
    for (const EntryValue& value : ValuesOf(entry)) {
        const std::string_view read = ValueAsRead(*value.value);
        if (read != *value.value && !TrimBlanks(*value.value).empty()) {
            problems.push_back(Problem(
                ProblemWeight::Slip, value.field, value.item,
                Filled(Words(KESTAVON_TEXT("Kestavon", "%1 \"%2\" is read by the simulator as \"%3\".")),
                       {Label(*value.field), *value.value, std::string(read)})));
        }
    }
}

void CheckTwice(const CampaignEntry& entry, std::vector<CampaignProblem>& problems) {
    for (const CampaignField list : {CampaignField::PilotNames, CampaignField::MissionFiles}) {
        const CampaignFieldRow& field = FieldRow(list);
        const std::vector<std::string>& items = entry.*field.items;
        std::set<std::string> seen;
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Missions are files, named as Windows names them, in any case.
            const std::string name = list == CampaignField::MissionFiles ? FoldedFileName(items[i]) : items[i];
            if (!items[i].empty() && !seen.insert(name).second) {
                problems.push_back(
                    Problem(ProblemWeight::Slip, &field, i,
                            Filled(Words(KESTAVON_TEXT("Kestavon", "%1 \"%2\" is entered twice.")),
                                   {Label(field), items[i]})));
            }
        }
    }
}

// Another campaign file under the Save As name, which Generate asks
// before replacing.
void CheckTarget(const CampaignEntry& entry, const CheckContext& context,
                 std::vector<CampaignProblem>& problems) {
    if (!context.campaigns_folder || entry.save_as.empty() || HoldsForbiddenCharacter(entry.save_as)) return;
    const std::filesystem::path target = *context.campaigns_folder / std::filesystem::u8path(entry.save_as + ".cmg");
    std::string bytes;
    std::error_code error;
    if (ReadProfileFile(target, bytes, error) != ProfileReadStatus::Read) return;
    const TargetStanding standing = StandingOf(target, Fingerprint(bytes), context.known);
    if (standing != TargetStanding::Other && standing != TargetStanding::Changed) return;
    problems.push_back(Problem(
        ProblemWeight::Slip, &FieldRow(CampaignField::SaveAs), std::nullopt,
        Filled(Words(KESTAVON_TEXT("Kestavon",
                                   "The campaign file %1 already exists; Generate Campaign will ask before "
                                   "replacing it.")),
               {target.u8string()})));
}

}  // namespace

std::vector<CampaignProblem> CheckEntry(const CampaignEntry& entry, const CheckContext& context) {
    std::vector<CampaignProblem> problems;
    for (const CampaignFieldRow& field : kCampaignFields) {
        if (field.when_empty != WhenEmpty::Write && field.text && (entry.*field.text).empty()) {
            problems.push_back(Problem(ProblemWeight::Blocks, &field, std::nullopt, Words(field.empty_warning)));
        }
    }
    CheckNames(entry, problems);
    if (entry.pilot_names.size() > kPilotSections) {
        problems.push_back(Problem(ProblemWeight::Slip, &FieldRow(CampaignField::PilotNames), kPilotSections,
                                   Filled(Words(kFirstPilotsWarning), {std::to_string(kPilotSections)}),
                                   ProblemRemedy::KeepFirstPilots));
    }
    if (entry.mission_files.size() > kMissionKeys) {
        problems.push_back(Problem(ProblemWeight::Slip, &FieldRow(CampaignField::MissionFiles), kMissionKeys,
                                   Filled(Words(kFirstMissionsWarning), {std::to_string(kMissionKeys)}),
                                   ProblemRemedy::KeepFirstMissions));
    }
    if (context.missions) {
        const CampaignFieldRow& field = FieldRow(CampaignField::MissionFiles);
        const std::size_t written = std::min(entry.mission_files.size(), kMissionKeys);
        for (std::size_t i = 0; i < written; ++i) {
            const std::string& mission = entry.mission_files[i];
            if (mission.empty() || context.missions->Holds(mission)) continue;
            problems.push_back(Problem(
                ProblemWeight::Blocks, &field, i,
                Filled(Words(KESTAVON_TEXT("Kestavon", "The missions folder %1 holds no mission file \"%2\".")),
                       {context.missions->folder(), mission}),
                ProblemRemedy::TakeOutMissingMissions));
        }
    }
    CheckLetters(entry, context.encoding, problems);
    CheckHowRead(entry, problems);
    CheckTwice(entry, problems);
    CheckTarget(entry, context, problems);
    // Those that block first; each group in the order of the fields.
    const auto field_order = [](const CampaignProblem& problem) {
        return problem.field ? problem.field - kCampaignFields : -1;
    };
    std::stable_sort(problems.begin(), problems.end(), [&](const CampaignProblem& a, const CampaignProblem& b) {
        if (a.weight != b.weight) return a.weight == ProblemWeight::Blocks;
        if (field_order(a) != field_order(b)) return field_order(a) < field_order(b);
        return a.item.value_or(0) < b.item.value_or(0);
    });
    return problems;
}

namespace {

// Names compared as the reader compares them: ignoring letter case (the
// campaign file's names are ASCII) and the blanks around them.
std::string Folded(std::string_view name) {
    std::string folded(TrimBlanks(name));
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

// "[Pilot.3] name": a key as a player finds it in the file.
std::string KeyName(const std::string& section, const std::string& key) { return "[" + section + "] " + key; }

// The number after `prefix` in `name` ("Pilot.19" after "pilot."); nothing
// when the name is not the prefix and a number.
std::optional<std::size_t> NumberAfter(std::string_view folded, std::string_view prefix) {
    if (folded.size() <= prefix.size() || folded.substr(0, prefix.size()) != prefix) return std::nullopt;
    std::size_t number = 0;
    for (const char c : folded.substr(prefix.size())) {
        if (c < '0' || c > '9' || number > 100000) return std::nullopt;
        number = number * 10 + static_cast<std::size_t>(c - '0');
    }
    return number;
}

// Whether the system code page leaves `byte` undefined: the platform then
// reads it as the control character of the same number, which no text holds.
bool UndefinedInCodePage(unsigned char byte) {
    if (byte < 0x80) return false;
    const std::string utf8 = SystemCodePageToUtf8(std::string(1, static_cast<char>(byte)));
    std::size_t pos = 0;
    const char32_t cp = DecodeUtf8(utf8, pos);
    return cp >= 0x80 && cp <= 0x9F;
}

std::string Hex(unsigned char byte) {
    const char* digits = "0123456789ABCDEF";
    return std::string("0x") + digits[byte >> 4] + digits[byte & 0xF];
}

struct SectionSeen {
    std::size_t line = 0;
    std::map<std::string, std::size_t> keys;  // folded name: line
    std::map<std::string, std::string_view> values;
};

}  // namespace

std::vector<CampaignProblem> CheckCampaignText(const std::filesystem::path& path, std::string bytes,
                                               const MissionFolderListing* missions) {
    std::vector<CampaignProblem> problems;
    const auto file_problem = [&](std::size_t line, std::string sentence) {
        CampaignProblem problem = Problem(ProblemWeight::Slip, nullptr, std::nullopt, std::move(sentence));
        problem.line = line;
        problems.push_back(std::move(problem));
    };
    const TextEncoding encoding = EncodingOf(bytes);
    const std::string_view text(bytes);

    // The lines as the simulator reads them: the first section of a name,
    // the first key of a name in it.
    std::map<std::string, SectionSeen> sections;
    SectionSeen* current = nullptr;
    bool in_repeated_section = false;
    bool before_any_section = true;
    std::size_t number = 0;
    for (std::size_t begin = text.substr(0, 3) == kUtf8ByteOrderMark ? 3 : 0; begin < text.size();) {
        const ProfileLine line = ReadProfileLine(text, begin);
        const std::string_view content = text.substr(begin, line.content_end - begin);
        ++number;
        if (encoding == TextEncoding::SystemCodePage) {
            for (const char c : content) {
                if (UndefinedInCodePage(static_cast<unsigned char>(c))) {
                    file_problem(number,
                                 Filled(Words(KESTAVON_TEXT("Kestavon",
                                                            "The byte %1 is no character in %2: most often "
                                                            "the trace of a file saved in another encoding.")),
                                        {Hex(static_cast<unsigned char>(c)), EncodingName(encoding)}));
                    break;
                }
            }
        }
        if (line.kind == ProfileLineKind::Header) {
            before_any_section = false;
            const std::string name = Folded(line.name);
            const auto [seen, first] = sections.try_emplace(name);
            in_repeated_section = !first;
            current = &seen->second;
            if (first) {
                current->line = number;
            } else {
                file_problem(number,
                             Filled(Words(KESTAVON_TEXT("Kestavon",
                                                        "The section [%1] stands already, on line %2; the "
                                                        "simulator reads only the first.")),
                                    {std::string(line.name), std::to_string(current->line)}));
            }
        } else if (line.kind == ProfileLineKind::Key) {
            if (before_any_section) {
                file_problem(number, Words(KESTAVON_TEXT("Kestavon",
                                                         "The simulator ignores this line: it stands before "
                                                         "any section.")));
            } else if (!in_repeated_section) {
                const std::string key = Folded(line.name);
                const auto [seen, first] = current->keys.try_emplace(key, number);
                if (first) {
                    current->values[key] = text.substr(line.value_begin, line.content_end - line.value_begin);
                } else {
                    file_problem(number,
                                 Filled(Words(KESTAVON_TEXT("Kestavon",
                                                            "The key %1 stands already, on line %2; the "
                                                            "simulator reads the first.")),
                                        {std::string(line.name), std::to_string(seen->second)}));
                }
            }
        } else {
            const std::string_view trimmed = TrimBlanks(content);
            if (!trimmed.empty() && trimmed.front() != ';' && trimmed.front() != '#') {
                file_problem(number, Words(KESTAVON_TEXT("Kestavon",
                                                         "The simulator ignores this line: it is neither a "
                                                         "section nor a key with \"=\".")));
            }
        }
        begin = line.end;
    }

    // Pilots and missions past those the simulator reads.
    for (const auto& [name, section] : sections) {
        if (const std::optional<std::size_t> pilot = NumberAfter(name, "pilot."); pilot && *pilot >= kPilotSections) {
            file_problem(section.line,
                         Filled(Words(KESTAVON_TEXT("Kestavon",
                                                    "The simulator reads the pilots of [Pilot.0] to [Pilot.%1] "
                                                    "only, not this section.")),
                                {std::to_string(kPilotSections - 1)}));
        }
    }
    if (const auto list = sections.find("campaign mission list"); list != sections.end()) {
        for (const auto& [key, line] : list->second.keys) {
            if (const std::optional<std::size_t> mission = NumberAfter(key, "mission.");
                mission && *mission >= kMissionKeys) {
                file_problem(line, Filled(Words(KESTAVON_TEXT("Kestavon",
                                                              "The simulator reads the missions mission.0 to "
                                                              "mission.%1 only, not this key.")),
                                          {std::to_string(kMissionKeys - 1)}));
            }
        }
    }

    // The campaign's keys: where each value is read from, and those missing.
    std::map<const CampaignFieldRow*, std::size_t> text_lines;
    std::map<const CampaignFieldRow*, std::vector<std::size_t>> item_lines;
    std::vector<std::pair<std::string, std::string>> missing;
    const std::vector<CampaignLine> layout = CampaignFileLines(CampaignEntry{});
    for (const CampaignLine& line : layout) {
        const auto section = sections.find(Folded(line.section));
        const auto key = section == sections.end() ? decltype(section->second.keys)::const_iterator{}
                                                   : section->second.keys.find(Folded(line.key));
        if (section == sections.end() || key == section->second.keys.end()) {
            missing.emplace_back(line.section, line.key);
            continue;
        }
        const std::string_view raw = section->second.values.at(key->first);
        if (!line.field) continue;
        const std::string read(ValueAsRead(raw));
        if (line.field->items) {
            if (!read.empty()) item_lines[line.field].push_back(key->second);
        } else {
            text_lines.try_emplace(line.field, key->second);
        }
        // A value the simulator reads otherwise than it stands in the file:
        // blanks around it, or quotes.
        if (read != TrimBlanks(raw) || (raw != TrimBlanks(raw) && !read.empty())) {
            CampaignProblem problem = Problem(
                ProblemWeight::Slip, line.field, std::nullopt,
                Filled(Words(KESTAVON_TEXT("Kestavon", "%1 \"%2\" is read by the simulator as \"%3\".")),
                       {Words(line.field->label), ToUtf8(raw, encoding), ToUtf8(read, encoding)}));
            problem.line = key->second;
            problems.push_back(std::move(problem));
        }
    }
    if (!missing.empty() && missing.size() < layout.size()) {
        // Runs of keys that follow each other in the layout, as one.
        std::string names;
        std::set<std::pair<std::string, std::string>> absent(missing.begin(), missing.end());
        for (std::size_t i = 0; i < layout.size();) {
            if (!absent.count({layout[i].section, layout[i].key})) {
                ++i;
                continue;
            }
            std::size_t last = i;
            while (last + 1 < layout.size() && absent.count({layout[last + 1].section, layout[last + 1].key})) ++last;
            if (!names.empty()) names += ", ";
            names += last == i ? KeyName(layout[i].section, layout[i].key)
                               : Filled(Words(KESTAVON_TEXT("Kestavon", "%1 to %2")),
                                        {KeyName(layout[i].section, layout[i].key),
                                         KeyName(layout[last].section, layout[last].key)});
            i = last + 1;
        }
        file_problem(0, Filled(Words(KESTAVON_TEXT("Kestavon",
                                                   "Keys of the campaign file are missing, which the simulator "
                                                   "reads as empty: %1.")),
                               {names}));
    }

    // The values, as the window's check finds their problems.
    const CampaignReadOutcome read = ReadCampaignText(path, std::move(bytes));
    if (!read.holds_campaign) {
        CampaignProblem problem = Problem(ProblemWeight::Blocks, nullptr, std::nullopt, CampaignReadFailure(path, read));
        return {std::move(problem)};
    } else {
        CheckContext context;
        context.encoding = encoding;
        context.missions = missions;
        for (CampaignProblem& problem : CheckEntry(read.entry, context)) {
            if (problem.field && problem.field->items && problem.item) {
                const std::vector<std::size_t>& lines = item_lines[problem.field];
                if (*problem.item < lines.size()) problem.line = lines[*problem.item];
            } else if (const auto line = text_lines.find(problem.field); line != text_lines.end()) {
                problem.line = line->second;
            }
            problems.push_back(std::move(problem));
        }
    }
    std::stable_sort(problems.begin(), problems.end(), [](const CampaignProblem& a, const CampaignProblem& b) {
        return a.line < b.line;
    });
    return problems;
}

FileCheck CheckCampaignFile(const std::filesystem::path& path, const MissionFolderListing* missions) {
    FileCheck check;
    std::string bytes;
    check.status = ReadProfileFile(path, bytes, check.error);
    if (check.status == ProfileReadStatus::Read) {
        check.problems = CheckCampaignText(path, std::move(bytes), missions);
    }
    return check;
}

}  // namespace kestavon
