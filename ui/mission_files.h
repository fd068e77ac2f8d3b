// Adding mission files to the mission list by their names, as chosen in a
// file chooser or dropped on the list.
#pragma once

#include "toolkit_services.h"

#include <QStringList>

class QLineEdit;
class QListWidget;

namespace kestavon {

// Appends the name alone (no folder) of each file of `paths` to `list`, in
// that order, one by one as if typed into `box` and added. A name longer
// than `box` takes is left out, and one warning lists every name left out
// and says why. A name already in the list is added again. The names added
// are one step of the list's history, undone together.
void AddMissionFileNames(QListWidget& list, const QLineEdit& box, const QStringList& paths,
                         ToolkitServices& services);

}  // namespace kestavon
