/*
 * Gives the window and its drop-taking children one shared filter and handler, so that a single
 * campaign file dropped on them reaches `open`.
 */
#include "campaign_drop.h"

#include "file_drop.h"

#include <QFileInfo>
#include <QString>
#include <QWidget>

#include <utility>

namespace kestavon {

namespace {

// The campaign file a drag carries: one local file named *.cmg, or nothing.
QStringList CampaignFileIn(const QStringList& files) {
    // The count is tested first, so front() has a file to look at. "a.CMG" passes; "a.cmg.bak" has
    // the suffix "bak" and does not.
    if (files.size() != 1 ||
        QFileInfo(files.front()).suffix().compare(QLatin1String("cmg"), Qt::CaseInsensitive) != 0) {
        return {};
    }
    return files;
}

}  // namespace

void AcceptCampaignDrops(QWidget& window, std::function<void(const QString& path)> open) {
    window.setAcceptDrops(true);
    QList<QWidget*> targets{&window};
    // Only children that exist now are covered, so call this after the window's controls are
    // built.
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (child->acceptDrops()) {
            targets << child;
        }
    }
    AcceptFileDrops(
        targets, CampaignFileIn,
        [open = std::move(open)](const QStringList& files) { open(files.front()); }, &window);
}

}  // namespace kestavon
