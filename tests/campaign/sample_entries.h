// The entries behind the golden campaign files in fixtures/.
#pragma once

#include "campaign_entry.h"

namespace kestavon::testing {

// fixtures/filled.cmg
inline CampaignEntry FilledEntry() {
    CampaignEntry entry;
    entry.campaign_name = "Battle of Britain";
    entry.allegiance = "1";
    entry.next_campaign = "bob2";
    entry.aircraft = "Spitfire_MkI";
    entry.skill = "2";
    entry.pilot_names = {"Ace", "Biggles"};
    entry.mission_files = {"bob01.mis", "bob02.mis", "bob03.mis"};
    entry.save_as = "bob";
    entry.owner = "J\u00fcrgen";
    return entry;
}

// fixtures/empty.cmg: every value empty but the file name.
inline CampaignEntry EmptyEntry() {
    CampaignEntry entry;
    entry.save_as = "bob";
    return entry;
}

}  // namespace kestavon::testing
