#include "campaign_drop.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QList>
#include <QMimeData>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <utility>

namespace kestavon {

namespace {

// The campaign file a drag carries: one local file named *.cmg, or nothing.
QString CampaignFileIn(const QMimeData* data) {
    if (!data || !data->hasUrls()) {
        return {};
    }
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) {
        return {};
    }
    const QString path = urls.front().toLocalFile();
    return QFileInfo(path).suffix().compare(QLatin1String("cmg"), Qt::CaseInsensitive) == 0
               ? path
               : QString();
}

// How a campaign file is taken: as the drag proposes when that is a copy
// or a link, otherwise as a copy, or else a link, where the drag allows
// one. Never as a move, which would have the program the file came from
// delete the player's file; a drag that allows nothing else is refused.
Qt::DropAction TakenAs(const QDropEvent& drop) {
    const Qt::DropActions allowed = drop.possibleActions();
    for (const Qt::DropAction action : {drop.proposedAction(), Qt::CopyAction, Qt::LinkAction}) {
        if ((action == Qt::CopyAction || action == Qt::LinkAction) && allowed.testFlag(action)) {
            return action;
        }
    }
    return Qt::IgnoreAction;
}

class CampaignDropFilter final : public QObject {
public:
    CampaignDropFilter(std::function<void(const QString&)> open, QObject* parent)
        : QObject(parent), open_(std::move(open)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString path = CampaignFileIn(drop->mimeData());
            if (path.isEmpty()) {
                break;
            }
            const Qt::DropAction action = TakenAs(*drop);
            if (action == Qt::IgnoreAction) {
                drop->ignore();
                return true;
            }
            drop->setDropAction(action);
            drop->accept();
            if (event->type() == QEvent::Drop) {
                // Opened after the drop has returned, so that the program
                // the file came from is not held by the boxes opening shows.
                QTimer::singleShot(0, this, [this, path] { open_(path); });
            }
            return true;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(const QString&)> open_;
};

}  // namespace

void AcceptCampaignDrops(QWidget& window, std::function<void(const QString& path)> open) {
    auto* filter = new CampaignDropFilter(std::move(open), &window);
    window.setAcceptDrops(true);
    window.installEventFilter(filter);
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (child->acceptDrops()) {
            child->installEventFilter(filter);
        }
    }
}

}  // namespace kestavon
