// A draft taken from the controls of the main window, and given back to
// them, through the binding table (bound_fields.h): every value of the
// campaign, the box each list's next item is typed into, and each list's
// items in order, by the names of their controls.
#pragma once

#include "bound_fields.h"
#include "known_campaign.h"
#include "window_draft.h"

#include <optional>

namespace kestavon {

// What the controls of `fields` hold now, with `campaign`, the campaign
// file the window was filled from or wrote.
WindowDraft TakeDraft(const BoundFields& fields, const std::optional<KnownCampaign>& campaign);

// Fills the controls of `fields` exactly as `draft` holds them, replacing
// what they held; a control the draft does not name is emptied. A box
// takes at most its length limit, and a drop-down list chooses nothing for
// a text it does not offer.
void FillFromDraft(const BoundFields& fields, const WindowDraft& draft);

}  // namespace kestavon
