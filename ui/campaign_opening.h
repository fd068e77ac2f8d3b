// Opening a campaign file into the main window: the file is read with the
// campaign core's reader and every control that Generate Campaign reads is
// filled from it, so that generating again writes the same file.
#pragma once

#include "toolkit_services.h"

class QString;
class QWidget;

namespace kestavon {

// Fills the controls of `window` (found by their names) from the campaign
// file at `path`, replacing what they held. A file that cannot be opened
// changes nothing and brings a warning naming the file and the reason. A
// value longer than its box holds is cut to the box's limit, with a warning
// naming the field; a skill that the Skill box does not offer leaves no
// skill chosen, with a warning. True when the file was read and the
// controls filled.
bool OpenCampaignFile(QWidget& window, const QString& path, ToolkitServices& services);

}  // namespace kestavon
