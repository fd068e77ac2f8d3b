// The missions folder: where the simulator finds the mission files the
// mission list names. Its files are listed off the window's thread, so a
// large folder or one on a slow or vanished network share costs the window
// nothing, and listed again whenever a file in it comes or goes.
#pragma once

#include "mission_folder.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

namespace kestavon {

class MissionsFolder final : public QObject {
    Q_OBJECT

public:
    // Reads a folder's files, as ListMissionFolder does; called on a thread
    // of its own for each listing.
    using Lister = std::function<std::optional<MissionFolderListing>(const std::filesystem::path& folder,
                                                                     std::error_code& error)>;

    explicit MissionsFolder(QObject* parent = nullptr);

    // Sets the folder (native separators or not) and lists it; an empty
    // one forgets it.
    void Set(const QString& folder);
    // The folder as the player knows it, native separators; empty when none.
    const QString& folder() const { return folder_; }

    // The folder's files as last listed; null while no folder is known,
    // before its first listing arrives, and while it cannot be read. A
    // listing never changes: a later one replaces it, so whoever holds it
    // across the event loop (a command showing boxes) keeps what it had.
    std::shared_ptr<const MissionFolderListing> listing() const { return listing_; }

    // Lists with `lister` from the next listing on, instead of with
    // ListMissionFolder: for tests, to hold a listing while it runs.
    void SetLister(Lister lister) { lister_ = std::move(lister); }

signals:
    // After each change of the folder or of its listing.
    void changed();
    // Once each time the folder cannot be read: the folder and the reason,
    // in the player's words.
    void unreadable(const QString& folder, const QString& reason);

private:
    void List();
    void Take(quint64 request, const std::shared_ptr<const MissionFolderListing>& listing,
              const QString& reason);
    void Watch(const QString& path);

    QString folder_;
    std::shared_ptr<const MissionFolderListing> listing_;
    // Made when there is first a folder to watch: a watcher opens the
    // system's file notification at once, and its code costs start-up
    // memory that a player without a missions folder never needs.
    std::unique_ptr<QFileSystemWatcher> watcher_;
    Lister lister_;
    quint64 request_ = 0;           // counts the folders set: a listing for another is stale
    bool listing_running_ = false;  // for the folder as it is now
    bool list_again_ = false;       // the folder changed while it was being listed
    bool read_unwatched_ = false;   // it was not there to watch when its listing began
    bool unreadable_told_ = false;
};

}  // namespace kestavon
