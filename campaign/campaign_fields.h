// The values of a campaign, one row each: the entry's member, the words that
// name it to the player, the most characters its box takes, and what
// Generate Campaign does when it is empty. Writing the file (whose layout
// says where each value goes, campaign_file.cpp), reading it back, checking
// the values and the window's binding of its controls (ui/entry_fields.h)
// all walk this one table, so adding a value to the campaign is one row
// here, its place in the layout, and its control in the window.
#pragma once

#include "campaign_entry.h"
#include "player_text.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kestavon {

enum class CampaignField {
    CampaignName,
    Allegiance,
    NextCampaign,
    Aircraft,
    Skill,
    PilotNames,
    MissionFiles,
    SaveAs,
    Owner,
};

// What Generate Campaign does when the value is empty.
enum class WhenEmpty {
    Write,  // writes it empty
    Warn,   // warns, then writes it empty all the same
    Stop,   // warns, and writes nothing
};

struct CampaignFieldRow {
    CampaignField field;
    // The member of the entry: one text, or a list of texts (the other is
    // null).
    std::string CampaignEntry::*text;
    std::vector<std::string> CampaignEntry::*items;
    // The label of the box the value (a list: each item) is typed into, as
    // the window shows it; warnings name the value by it.
    std::string_view label;
    // The value as a sentence names it: "the pilot name ...". The label,
    // these words and the warning are English; Words gives the player's.
    std::string_view words;
    // The most characters the box takes (a list: an item); 0 for no limit.
    std::size_t limit;
    WhenEmpty when_empty;
    std::string_view empty_warning;  // for Warn and Stop
};

// In the order Generate Campaign checks them and warns of them.
inline constexpr CampaignFieldRow kCampaignFields[] = {
    {CampaignField::CampaignName, &CampaignEntry::campaign_name, nullptr,
     KESTAVON_TEXT("Kestavon", "Campaign Name:"), KESTAVON_TEXT("Kestavon", "campaign name"), 30,
     WhenEmpty::Warn, KESTAVON_TEXT("Kestavon", "You must enter a campaign name!")},
    {CampaignField::Allegiance, &CampaignEntry::allegiance, nullptr,
     KESTAVON_TEXT("Kestavon", "Allegiance:"), KESTAVON_TEXT("Kestavon", "allegiance code"), 1,
     WhenEmpty::Warn, KESTAVON_TEXT("Kestavon", "You must enter an allegiance code!")},
    {CampaignField::NextCampaign, &CampaignEntry::next_campaign, nullptr,
     KESTAVON_TEXT("Kestavon", "Next Campaign:"), KESTAVON_TEXT("Kestavon", "next campaign"), 0,
     WhenEmpty::Write, {}},
    {CampaignField::Aircraft, &CampaignEntry::aircraft, nullptr,
     KESTAVON_TEXT("Kestavon", "Player Aircraft:"), KESTAVON_TEXT("Kestavon", "player aircraft"), 0,
     WhenEmpty::Warn, KESTAVON_TEXT("Kestavon", "You must enter a player aircraft!")},
    {CampaignField::Skill, &CampaignEntry::skill, nullptr,
     KESTAVON_TEXT("Kestavon", "Skill:"), KESTAVON_TEXT("Kestavon", "skill"), 0,
     WhenEmpty::Write, {}},
    {CampaignField::PilotNames, nullptr, &CampaignEntry::pilot_names,
     KESTAVON_TEXT("Kestavon", "Player Name:"), KESTAVON_TEXT("Kestavon", "pilot name"), 0,
     WhenEmpty::Write, {}},
    {CampaignField::MissionFiles, nullptr, &CampaignEntry::mission_files,
     KESTAVON_TEXT("Kestavon", "Mission Filename:"), KESTAVON_TEXT("Kestavon", "mission file name"), 15,
     WhenEmpty::Write, {}},
    {CampaignField::SaveAs, &CampaignEntry::save_as, nullptr,
     KESTAVON_TEXT("Kestavon", "Save As:"), KESTAVON_TEXT("Kestavon", "file name"), 15,
     WhenEmpty::Stop, KESTAVON_TEXT("Kestavon", "You must enter a file name!")},
    {CampaignField::Owner, &CampaignEntry::owner, nullptr,
     KESTAVON_TEXT("Kestavon", "Your Name:"), KESTAVON_TEXT("Kestavon", "owner name"), 0,
     WhenEmpty::Write, {}},
};

constexpr const CampaignFieldRow& FieldRow(CampaignField field) {
    for (const CampaignFieldRow& row : kCampaignFields) {
        if (row.field == field) return row;
    }
    throw std::invalid_argument("a campaign field without its row");
}

}  // namespace kestavon
