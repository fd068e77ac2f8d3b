// Whether the main window holds work not yet written to a campaign file,
// and the question asked before such work is thrown away.
#pragma once

#include "toolkit_services.h"

#include <QObject>

class QWidget;

namespace kestavon {

class UnwrittenChanges final : public QObject {
public:
    // Watches every text box, combo box and list of `window` as it stands
    // now: any text typed or set, any item picked, any list item added,
    // removed, moved or edited from now on is a change.
    explicit UnwrittenChanges(QWidget& window);

    // The window now holds what its campaign file holds, or what was thrown
    // away: written by Generate Campaign, filled by opening a file, or left.
    void Clear() { any_ = false; }

    // True when nothing would be lost, or the user, asked, chose to discard
    // the changes; false when the user chose to go back to the window.
    bool MayDiscard(ToolkitServices& services) const;

private:
    bool any_ = false;
};

}  // namespace kestavon
