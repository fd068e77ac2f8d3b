// The Open Recent menu: the campaign files last opened or written, newest
// first, each by its name and its folder.
#pragma once

#include <QStringList>

#include <functional>

class QMenu;
class QString;

namespace kestavon {

// Fills `menu` anew with one entry per path of `recent`, "&1 bob.cmg
// (C:\Sim\Campaigns)", whose choice hands its path to `open`; an empty list
// greys out the menu's own entry.
void FillRecentCampaignsMenu(QMenu& menu, const QStringList& recent,
                             const std::function<void(const QString& path)>& open);

}  // namespace kestavon
