// Adding mission files by dropping them from the desktop on the mission
// list. A campaign file dropped there still opens (campaign_drop.h).
#pragma once

#include <QStringList>

#include <functional>

class QListWidget;

namespace kestavon {

// Lets files that are not campaign files be dropped on `list` and hands
// their paths, in the order of the drag, to `add` once the drop is over;
// like every drop, it is taken as a copy or a link, never as a move
// (file_drop.h).
// Call before AcceptCampaignDrops, which then also sees drops on the list
// first.
void AcceptMissionFileDrops(QListWidget& list, std::function<void(const QStringList& paths)> add);

}  // namespace kestavon
