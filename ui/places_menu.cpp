#include "places_menu.h"

#include "form1_commands.h"
#include "mission_file_drop.h"
#include "mission_files.h"
#include "mission_marks.h"
#include "missions_folder.h"
#include "recent_campaigns_menu.h"
#include "required_control.h"
#include "shown_folder.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QWidget>
#include <QPointer>

#include <utility>

namespace kestavon {

namespace {

// English, translated in the Form1 context, the window the menu belongs to.
const char kAddMissionFilesCaption[] = QT_TRANSLATE_NOOP("Form1", "Add Mission Files");
const char kAllFiles[] = QT_TRANSLATE_NOOP("Form1", "All files (*)");

QString Translated(const char* english) { return QCoreApplication::translate("Form1", english); }

}  // namespace

PlacesMenu::PlacesMenu(QWidget& window, QListWidget& missions, QLineEdit& mission_box,
                       ToolkitServices& services, DocumentOpener opener, FilesChooser files_chooser,
                       RememberedPlaces& places, std::function<void(const QString& path)> open_recent)
    : QObject(&window),
      window_(window),
      missions_list_(missions),
      mission_box_(mission_box),
      services_(services),
      opener_(std::move(opener)),
      files_chooser_(std::move(files_chooser)),
      places_(places),
      open_recent_(std::move(open_recent)),
      missions_(new MissionsFolder(this)) {
    MarkMissionsNotFound(missions_list_, *missions_);
    connect(missions_, &MissionsFolder::unreadable, this, [this](const QString& folder, const QString& reason) {
        services_.ShowMessage(QCoreApplication::translate("Form1",
                                                          "The missions folder %1 cannot be read (%2), so the "
                                                          "mission list is not checked against it until it can be.")
                                  .arg(folder, reason)
                                  .toStdString(),
                              MessageStyle::Warning);
    });

    // The same command in the Main menu and in the list's context menu.
    auto* add = RequiredControl<QAction>(window_, kAddMissionFilesEntry);
    auto* separator = new QAction(&missions_list_);
    separator->setSeparator(true);
    missions_list_.addAction(separator);
    missions_list_.addAction(add);
    AcceptMissionFileDrops(missions_list_, [this](const QStringList& paths) { AddMissionFilesFrom(paths); });

    missions_->Set(places_.MissionsFolder());
    Update();
}

bool PlacesMenu::AddMissionFiles() {
    QString folder = missions_->folder();
    if (folder.isEmpty()) folder = QString::fromStdString(services_.ApplicationFolder());
    const QStringList chosen =
        files_chooser_(Translated(kAddMissionFilesCaption), folder, Translated(kAllFiles));
    AddMissionFilesFrom(chosen);
    return !chosen.isEmpty();
}

void PlacesMenu::AddMissionFilesFrom(const QStringList& paths) {
    if (paths.isEmpty()) return;
    AddMissionFileNames(missions_list_, mission_box_, paths, services_);
    const QString folder = QDir::toNativeSeparators(QFileInfo(paths.front()).absolutePath());
    if (folder != missions_->folder()) SetMissionsFolder(folder);
}

void PlacesMenu::ShowMissionsFolder() {
    const QPointer<PlacesMenu> alive(this);
    const QString folder = missions_->folder();
    opener_(folder, [alive, folder](const QString& failure) {
        if (alive && !failure.isEmpty()) {
            alive->services_.ShowMessage(
                QCoreApplication::translate("Form1", "The missions folder %1 cannot be opened: %2.")
                    .arg(folder, failure)
                    .toStdString(),
                MessageStyle::Warning);
        }
    });
}

void PlacesMenu::ForgetMissionsFolder() { SetMissionsFolder(QString()); }

void PlacesMenu::SetMissionsFolder(const QString& folder) {
    missions_->Set(folder);
    places_.SetMissionsFolder(missions_->folder());
    Update();
}

// A campaign no longer there is taken off the list, and the player told;
// otherwise it opens as Open Campaign opens it.
void PlacesMenu::OpenRecent(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        places_.RemoveRecentCampaign(path);
        Update();
        services_.ShowMessage(
            QCoreApplication::translate(
                "Form1", "The campaign file %1 is no longer there, so it was taken off Open Recent.")
                .arg(QDir::toNativeSeparators(path))
                .toStdString(),
            MessageStyle::Warning);
        return;
    }
    open_recent_(path);
}

void PlacesMenu::RememberCampaign(const QString& path) {
    places_.AddRecentCampaign(path);
    Update();
}

void PlacesMenu::WhenListingChanges(const std::function<void()>& changed) {
    connect(missions_, &MissionsFolder::changed, this, changed);
    connect(missions_, &MissionsFolder::unreadable, this, changed);
}

std::shared_ptr<const MissionFolderListing> PlacesMenu::MissionsListing() const { return missions_->listing(); }

void PlacesMenu::Update() {
    FillRecentCampaignsMenu(*RequiredControl<QMenu>(window_, kOpenRecentMenu), places_.RecentCampaigns(),
                            [this](const QString& path) { OpenRecent(path); });
    const QString folder = missions_->folder();
    auto* shown = RequiredControl<QAction>(window_, kMissionsFolderEntry);
    shown->setText(Translated(MenuCaption(kMissionsFolderEntry)) + QStringLiteral(": ") +
                   (folder.isEmpty() ? QCoreApplication::translate("Form1", "none", "no missions folder")
                                     : ShownFolder(folder)));
    shown->setEnabled(!folder.isEmpty());
    RequiredControl<QAction>(window_, kForgetMissionsFolderEntry)->setEnabled(!folder.isEmpty());
}

}  // namespace kestavon
