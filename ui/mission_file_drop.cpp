#include "mission_file_drop.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QList>
#include <QListWidget>
#include <QMimeData>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace kestavon {

namespace {

// The files a drag carries that are not campaign files; folders and
// anything not a local file are left out.
QStringList MissionFilesIn(const QMimeData* data) {
    QStringList paths;
    if (!data || !data->hasUrls()) return paths;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) continue;
        const QFileInfo file(url.toLocalFile());
        if (file.isDir() || file.suffix().compare(QLatin1String("cmg"), Qt::CaseInsensitive) == 0) continue;
        paths << url.toLocalFile();
    }
    return paths;
}

class MissionFileDropFilter final : public QObject {
public:
    MissionFileDropFilter(std::function<void(const QStringList&)> add, QObject* parent)
        : QObject(parent), add_(std::move(add)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QStringList paths = MissionFilesIn(drop->mimeData());
            if (paths.isEmpty()) break;
            drop->acceptProposedAction();
            if (event->type() == QEvent::Drop) {
                // Added after the drop has returned, so that the program the
                // files came from is not held by a warning.
                QTimer::singleShot(0, this, [this, paths] { add_(paths); });
            }
            return true;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(const QStringList&)> add_;
};

}  // namespace

void AcceptMissionFileDrops(QListWidget& list, std::function<void(const QStringList& paths)> add) {
    // Drops land on the list's viewport, the part that shows its items.
    QWidget* items = list.viewport();
    items->setAcceptDrops(true);
    items->installEventFilter(new MissionFileDropFilter(std::move(add), &list));
}

}  // namespace kestavon
