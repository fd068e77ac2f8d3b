#include "mission_files.h"

#include "list_history.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QString>
#include <QStringList>

namespace kestavon {

void AddMissionFileNames(QListWidget& list, const QLineEdit& box, const QStringList& paths,
                         ToolkitServices& services) {
    QStringList too_long;
    QStringList names;
    for (const QString& path : paths) {
        const QString name = QFileInfo(path).fileName();
        if (name.size() > box.maxLength()) {
            too_long << name;
        } else {
            names << name;
        }
    }
    AddItems(list, names);
    if (too_long.isEmpty()) return;
    const QString why =
        too_long.size() == 1
            ? QCoreApplication::translate("Form1",
                                          "This file name is longer than the %1 characters a mission "
                                          "filename may have, so it was not added to the list:")
            : QCoreApplication::translate("Form1",
                                          "These file names are longer than the %1 characters a mission "
                                          "filename may have, so they were not added to the list:");
    services.ShowMessage((why.arg(box.maxLength()) + QLatin1Char('\n') + too_long.join(QLatin1Char('\n')))
                             .toStdString(),
                         MessageStyle::Warning);
}

}  // namespace kestavon
