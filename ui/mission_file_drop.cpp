#include "mission_file_drop.h"

#include "file_drop.h"

#include <QFileInfo>
#include <QListWidget>

#include <utility>

namespace kestavon {

namespace {

// The files of a drag that are not campaign files; folders are left out.
QStringList MissionFilesIn(const QStringList& files) {
    QStringList missions;
    for (const QString& path : files) {
        const QFileInfo file(path);
        if (file.isDir() || file.suffix().compare(QLatin1String("cmg"), Qt::CaseInsensitive) == 0) continue;
        missions << path;
    }
    return missions;
}

}  // namespace

void AcceptMissionFileDrops(QListWidget& list, std::function<void(const QStringList& paths)> add) {
    // Drops land on the list's viewport, the part that shows its items.
    QWidget* items = list.viewport();
    items->setAcceptDrops(true);
    AcceptFileDrops({items}, MissionFilesIn, std::move(add), &list);
}

}  // namespace kestavon
