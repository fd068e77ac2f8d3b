// Opening a campaign file by dropping it on the main window.
#pragma once

#include <functional>

class QString;
class QWidget;

namespace kestavon {

// Lets one ".cmg" file from the desktop be dropped anywhere on `window`,
// its boxes included (which would otherwise take the file's name as text),
// and hands its path to `open` once the drop is over. The file is taken as
// a copy (or a link), never moved (file_drop.h). Other drops go where they
// went before.
void AcceptCampaignDrops(QWidget& window, std::function<void(const QString& path)> open);

}  // namespace kestavon
