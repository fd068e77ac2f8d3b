// Whether the main window holds work not yet written to a campaign file,
// and the question asked before such work is thrown away.
//
// The window holds such work while a box holds another text than when the
// window was last settled (written, filled from a campaign file, or left),
// while a list's history is not back at that point, or after a draft of
// unwritten work was restored into it. Typing a text back as it was, or
// undoing every list edit since, leaves nothing unwritten.
#pragma once

#include "toolkit_services.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>

class QUndoStack;
class QWidget;

namespace kestavon {

class UnwrittenChanges final : public QObject {
    Q_OBJECT

public:
    // Watches every text box, combo box and list history of `window` as it
    // stands now (list_history.h): what each box holds now is settled.
    explicit UnwrittenChanges(QWidget& window);

    // True while the window holds work not yet written.
    bool Any() const;

    // The window now holds what its campaign file holds, or what was thrown
    // away: written by Generate Campaign, filled by opening a file, or left.
    // Each list starts a fresh history.
    void Clear();

    // The window was filled with work that no campaign file holds (a draft
    // restored): it is unwritten until settled, whatever is undone. Each
    // list starts a fresh history.
    void MarkUnwritten();

    // True when nothing would be lost, or the user, asked, chose to discard
    // the changes; false when the user chose to go back to the window.
    bool MayDiscard(ToolkitServices& services) const;

signals:
    // Anything in the window changed, or it was settled or marked.
    void changed();

private:
    void Note(const QObject* box, const QString& text);

    QHash<const QObject*, QString> settled_;  // each box's text when last settled
    QHash<const QObject*, std::function<QString()>> texts_;  // each box's text now
    QSet<const QObject*> differing_;
    QList<QUndoStack*> histories_;
    bool marked_ = false;
};

}  // namespace kestavon
