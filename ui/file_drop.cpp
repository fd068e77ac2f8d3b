/*
 * Lets widgets take local files dragged in from other programs. One event filter, shared by the
 * targets, handles drag enter, move and drop alike: it reduces the URLs to local paths, has the
 * pick callback choose among them, and settles the action. Only a drop queues the take callback;
 * an empty pick leaves the event to its usual handling.
 */
#include "file_drop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <utility>

namespace kestavon {

namespace {

QStringList LocalFilesIn(const QMimeData* data) {
    QStringList files;
    if (!data || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) files << url.toLocalFile();
    }
    return files;
}

// As the drag proposes when that is a copy or a link, otherwise as a copy,
// or else a link, where the drag allows one; never as a move.
Qt::DropAction TakenAs(const QDropEvent& drop) {
    const Qt::DropActions allowed = drop.possibleActions();
    // With copy and move allowed and move proposed, the first pass fails and the second gives
    // copy; with link and move allowed, link.
    for (const Qt::DropAction action : {drop.proposedAction(), Qt::CopyAction, Qt::LinkAction}) {
        if ((action == Qt::CopyAction || action == Qt::LinkAction) && allowed.testFlag(action)) {
            return action;
        }
    }
    return Qt::IgnoreAction;
}

class FileDropFilter final : public QObject {
public:
    FileDropFilter(DropPick pick, std::function<void(const QStringList&)> take, QObject* parent)
        : QObject(parent), pick_(std::move(pick)), take_(std::move(take)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: {
            // Drag enter and move events derive from QDropEvent, so one cast serves the three
            // cases.
            auto* drop = static_cast<QDropEvent*>(event);
            const QStringList files = pick_(LocalFilesIn(drop->mimeData()));
            if (files.isEmpty()) {
                break;
            }
            const Qt::DropAction action = TakenAs(*drop);
            if (action == Qt::IgnoreAction) {
                drop->ignore();
                // Consumed although refused, so the widget's own handler cannot accept the move.
                return true;
            }
            drop->setDropAction(action);
            drop->accept();
            if (event->type() == QEvent::Drop) {
                // The list is captured by value because the mime data may not outlive the event;
                // destroying the filter cancels the call.
                QTimer::singleShot(0, this, [this, files] { take_(files); });
            }
            return true;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    DropPick pick_;
    std::function<void(const QStringList&)> take_;
};

}  // namespace

void AcceptFileDrops(const QList<QWidget*>& targets, DropPick pick,
                     std::function<void(const QStringList& files)> take, QObject* owner) {
    auto* filter = new FileDropFilter(std::move(pick), std::move(take), owner);
    for (QWidget* target : targets) {
        target->installEventFilter(filter);
    }
}

}  // namespace kestavon
