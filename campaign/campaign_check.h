// Checking a campaign for everything the simulator would meet, all at once:
// the values of a window before Generate Campaign (CheckEntry), and a
// campaign file as it stands on disk (CheckCampaignFile). Each problem says
// what, where and why, in the player's words, and is either one the
// simulator cannot get past or a likely slip. The window's check and the
// command line's --check both take their problems from here; Generate's own
// warnings stay where they are (campaign_generation.cpp), on the same rules.
#pragma once

#include "campaign_entry.h"
#include "campaign_fields.h"
#include "codepage.h"
#include "known_campaign.h"
#include "mission_folder.h"
#include "profile_reader.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace kestavon {

enum class ProblemWeight {
    Blocks,  // the simulator cannot get past it, or Generate will not write
    Slip,    // written as it stands, but most likely not what was meant
};

// What the check can mend when the player asks it to.
enum class ProblemRemedy {
    None,
    TakeOutMissingMissions,  // the missions the missions folder lacks
    KeepFirstPilots,         // the first kPilotSections pilots
    KeepFirstMissions,       // the first kMissionKeys missions
    WriteCloseLetters,       // each value as the campaign file will store it
};

struct CampaignProblem {
    ProblemWeight weight = ProblemWeight::Slip;
    // The value it concerns: its field, and for a list the entry (from 0);
    // no field for the file as a whole.
    const CampaignFieldRow* field = nullptr;
    std::optional<std::size_t> item;
    // In a file, the line (from 1); 0 for the whole file.
    std::size_t line = 0;
    std::string sentence;  // in the player's words
    ProblemRemedy remedy = ProblemRemedy::None;

    bool operator==(const CampaignProblem& other) const;
};

// What the values are checked against.
struct CheckContext {
    // The encoding the campaign file will be written in.
    TextEncoding encoding = TextEncoding::SystemCodePage;
    // The missions folder's files; without them mission names go unchecked.
    const MissionFolderListing* missions = nullptr;
    // The Campaigns folder, where another campaign may stand under the Save
    // As name, and the window's own campaign there; without a folder, not
    // looked for.
    std::optional<std::filesystem::path> campaigns_folder;
    std::optional<KnownCampaign> known;
};

// Every problem of the values, those that block first, each group in the
// order of the window's fields.
std::vector<CampaignProblem> CheckEntry(const CampaignEntry& entry, const CheckContext& context);

// A campaign file checked: whether it could be read (and why not), and its
// problems, each on its line where it has one.
struct FileCheck {
    ProfileReadStatus status = ProfileReadStatus::Read;
    std::error_code error;
    std::vector<CampaignProblem> problems;
};

// Checks the file at `path` as the simulator reads it: its values as
// CheckEntry does (without looking for another campaign under its name),
// and what the file alone can show: keys missing, keys or sections given
// twice, lines the simulator ignores, bytes its code page does not define,
// pilots and missions past those the simulator reads.
FileCheck CheckCampaignFile(const std::filesystem::path& path, const MissionFolderListing* missions);

// The same for the bytes of the file at `path`, read already.
std::vector<CampaignProblem> CheckCampaignText(const std::filesystem::path& path, std::string bytes,
                                               const MissionFolderListing* missions);

}  // namespace kestavon
