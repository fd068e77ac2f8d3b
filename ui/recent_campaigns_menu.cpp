#include "recent_campaigns_menu.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QString>
#include <QStringList>

namespace kestavon {

namespace {

// A "&" in a name or folder is shown as it is, not taken for an access key.
QString Shown(const QString& text) {
    return QString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace

void FillRecentCampaignsMenu(QMenu& menu, const QStringList& recent,
                             const std::function<void(const QString& path)>& open) {
    menu.clear();
    for (int i = 0; i < recent.size(); ++i) {
        const QString path = recent.at(i);
        const QFileInfo file(path);
        QAction* entry = menu.addAction(QStringLiteral("&%1 %2  (%3)")
                                            .arg(i + 1)
                                            .arg(Shown(file.fileName()),
                                                 Shown(QDir::toNativeSeparators(file.absolutePath()))));
        // Once the menu has closed and the entry is done: opening fills the
        // menu anew, which deletes the entry.
        QObject::connect(entry, &QAction::triggered, &menu, [open, path] { open(path); },
                         Qt::QueuedConnection);
    }
    menu.menuAction()->setEnabled(!recent.isEmpty());
}

}  // namespace kestavon
