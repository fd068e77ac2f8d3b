// The places the player uses, as the main window offers them in its Main
// menu: Add Mission Files (also in the mission list's context menu, on
// Ctrl+M and by dropping files on the list), the missions folder the
// mission list is checked against, shown with the folder in use, and Open
// Recent. The places are kept between runs (remembered_places.h).
#pragma once

#include "document_opener.h"
#include "file_chooser.h"
#include "mission_folder.h"
#include "remembered_places.h"
#include "toolkit_services.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLineEdit;
class QListWidget;
class QWidget;

namespace kestavon {

class MissionsFolder;

class PlacesMenu final : public QObject {
public:
    // The entries are those of `window`'s menu bar named in form1_commands.h;
    // `missions` is the mission list and `mission_box` the box its names are
    // typed into. `open_recent` opens a campaign picked from Open Recent
    // that is still there.
    PlacesMenu(QWidget& window, QListWidget& missions, QLineEdit& mission_box, ToolkitServices& services,
               DocumentOpener opener, FilesChooser files_chooser, RememberedPlaces& places,
               std::function<void(const QString& path)> open_recent);

    // The chooser starts in the missions folder, the first time in the
    // application folder; the folder the files came from becomes the
    // missions folder. False when the player chose none.
    bool AddMissionFiles();
    // Opens the missions folder on the desktop; where that fails, says why.
    void ShowMissionsFolder();
    void ForgetMissionsFolder();

    // A campaign opened or written becomes the newest of Open Recent.
    void RememberCampaign(const QString& path);

    // The missions folder's files as last listed, a snapshot that nothing
    // changes; null while no listing is known.
    std::shared_ptr<const MissionFolderListing> MissionsListing() const;

    // Calls `changed` whenever the missions folder's listing changes, or
    // becomes unknown.
    void WhenListingChanges(const std::function<void()>& changed);

private:
    void AddMissionFilesFrom(const QStringList& paths);
    void SetMissionsFolder(const QString& folder);
    void OpenRecent(const QString& path);
    void Update();

    QWidget& window_;
    QListWidget& missions_list_;
    QLineEdit& mission_box_;
    ToolkitServices& services_;
    DocumentOpener opener_;
    FilesChooser files_chooser_;
    RememberedPlaces& places_;
    std::function<void(const QString&)> open_recent_;
    MissionsFolder* missions_;
};

}  // namespace kestavon
