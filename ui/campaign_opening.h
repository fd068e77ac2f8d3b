// Opening a campaign file into the main window: the file is read with the
// campaign core's reader and every control that Generate Campaign reads is
// filled from it, through the binding table, so that generating again
// writes the same file.
#pragma once

#include "bound_fields.h"
#include "known_campaign.h"
#include "toolkit_services.h"

#include <optional>

class QString;

namespace kestavon {

// Fills the controls of `fields` from the campaign file at `path`, replacing
// what they held, and empties the boxes the file does not fill (those a
// list's next item is typed into), so nothing of the campaign before stays
// in the window. A file that cannot be opened changes nothing and brings a
// warning naming the file and the reason. A value longer than its box holds
// (a list item: than the box it is typed into) is cut to the box's limit;
// one warning names every value cut, by its field's label, as it stood in
// the file. A skill that the Skill box does not offer leaves no skill
// chosen, with a warning. Gives the file, known by the very bytes the
// controls were filled from, when it was read and the controls filled.
std::optional<KnownCampaign> OpenCampaignFile(const BoundFields& fields, const QString& path,
                                              ToolkitServices& services);

}  // namespace kestavon
