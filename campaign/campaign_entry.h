// The values of one campaign as the user entered them in the main window.
#pragma once

#include <string>
#include <vector>

namespace kestavon {

// All texts are UTF-8. The window fills one at the start of a generation and
// drops it afterwards; nothing here is trimmed or checked.
struct CampaignEntry {
    std::string campaign_name;
    std::string allegiance;
    std::string next_campaign;
    std::string aircraft;
    std::string skill;
    std::vector<std::string> pilot_names;
    std::vector<std::string> mission_files;
    std::string save_as;
    std::string owner;
};

}  // namespace kestavon
