// The places the player uses, as the main window offers them: Add Mission
// Files (the Main menu, the mission list's context menu, Ctrl+M and drops
// on the list), the missions folder the mission list is checked against,
// and Open Recent.
#include "form1.h"

#include "form1_controls.h"
#include "mission_file_drop.h"
#include "mission_files.h"
#include "mission_marks.h"
#include "missions_folder.h"
#include "recent_campaigns_menu.h"
#include "required_control.h"
#include "unwritten_changes.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace kestavon {

namespace {

// English, translated in the Form1 context where they are shown.
const char kAddMissionFilesCaption[] = QT_TRANSLATE_NOOP("Form1", "Add Mission Files");
const char kAllFiles[] = QT_TRANSLATE_NOOP("Form1", "All files (*)");
const char kMissionsFolderCaption[] = QT_TRANSLATE_NOOP("Form1", "Missions &Folder");

QString Translated(const char* english) {
    return QCoreApplication::translate("Form1", english);
}
// A folder longer than this is shown in the menu by its two ends.
constexpr int kShownFolderLength = 60;

QString ShownFolder(const QString& folder) {
    QString shown = folder;
    if (shown.size() > kShownFolderLength) {
        const int end = kShownFolderLength / 2;
        shown = shown.left(kShownFolderLength - end - 1) + QChar(0x2026) + shown.right(end);
    }
    return shown.replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace

void Form1::BuildPlaces() {
    auto* list = RequiredControl<QListWidget>(*this, "List1");
    missions_ = new MissionsFolder(this);
    MarkMissionsNotFound(*list, *missions_);
    connect(missions_, &MissionsFolder::unreadable, this,
            [this](const QString& folder, const QString& reason) {
                services_.ShowMessage(
                    QCoreApplication::translate("Form1",
                                                "The missions folder %1 cannot be read (%2), so the "
                                                "mission list is not checked against it until it can be.")
                        .arg(folder, reason)
                        .toStdString(),
                    MessageStyle::Warning);
            });

    // The same command in the Main menu and in the list's context menu.
    auto* add = RequiredControl<QAction>(*this, "mnumissionfiles");
    auto* separator = new QAction(list);
    separator->setSeparator(true);
    list->addAction(separator);
    list->addAction(add);
    AcceptMissionFileDrops(*list, [this](const QStringList& paths) { AddMissionFilesFrom(paths); });

    missions_->Set(places_.MissionsFolder());
    UpdatePlacesMenu();
}

// The chooser starts in the missions folder, the first time in the
// application folder.
void Form1::AddMissionFiles() {
    QString folder = missions_->folder();
    if (folder.isEmpty()) folder = QString::fromStdString(services_.ApplicationFolder());
    const QStringList paths =
        files_chooser_(Translated(kAddMissionFilesCaption), folder, Translated(kAllFiles));
    AddMissionFilesFrom(paths);
}

// The folder the files came from becomes the missions folder.
void Form1::AddMissionFilesFrom(const QStringList& paths) {
    if (paths.isEmpty()) return;
    AddMissionFileNames(*RequiredControl<QListWidget>(*this, "List1"),
                        *RequiredControl<QLineEdit>(*this, "Text2"), paths, services_);
    const QString folder = QDir::toNativeSeparators(QFileInfo(paths.front()).absolutePath());
    if (folder != missions_->folder()) SetMissionsFolder(folder);
}

// Opens the missions folder on the desktop; where that fails, says why.
void Form1::ShowMissionsFolder() {
    const QPointer<Form1> window(this);
    const QString folder = missions_->folder();
    opener_(folder, [window, folder](const QString& failure) {
        if (window && !failure.isEmpty()) {
            window->services_.ShowMessage(
                QCoreApplication::translate("Form1", "The missions folder %1 cannot be opened: %2.")
                    .arg(folder, failure)
                    .toStdString(),
                MessageStyle::Warning);
        }
    });
}

void Form1::SetMissionsFolder(const QString& folder) {
    missions_->Set(folder);
    places_.SetMissionsFolder(missions_->folder());
    UpdatePlacesMenu();
}

// A campaign no longer there is taken off the list, and the player told;
// otherwise it opens as Open Campaign opens it.
void Form1::OpenRecent(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        places_.RemoveRecentCampaign(path);
        UpdatePlacesMenu();
        services_.ShowMessage(
            QCoreApplication::translate(
                "Form1", "The campaign file %1 is no longer there, so it was taken off Open Recent.")
                .arg(QDir::toNativeSeparators(path))
                .toStdString(),
            MessageStyle::Warning);
        return;
    }
    if (changes_->MayDiscard(services_)) OpenCampaign(path);
}

void Form1::RememberCampaign(const QString& path) {
    places_.AddRecentCampaign(path);
    UpdatePlacesMenu();
}

void Form1::UpdatePlacesMenu() {
    FillRecentCampaignsMenu(*RequiredControl<QMenu>(*this, "mnurecent"), places_.RecentCampaigns(),
                            [this](const QString& path) { OpenRecent(path); });
    const QString folder = missions_->folder();
    auto* shown = RequiredControl<QAction>(*this, "mnumissionsfolder");
    shown->setText(Translated(kMissionsFolderCaption) + QStringLiteral(": ") +
                   (folder.isEmpty() ? QCoreApplication::translate("Form1", "none", "no missions folder")
                                     : ShownFolder(folder)));
    shown->setEnabled(!folder.isEmpty());
    RequiredControl<QAction>(*this, "mnuforgetmissions")->setEnabled(!folder.isEmpty());
}

}  // namespace kestavon
