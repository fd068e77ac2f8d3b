// The missions folder: where the simulator finds the mission files the
// mission list names. Its files are listed off the window's thread, so a
// large folder or one on a slow or vanished network share costs the window
// nothing, and listed again whenever a file in it comes or goes.
#pragma once

#include "mission_folder.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <system_error>

namespace kestavon {

class MissionsFolder final : public QObject {
public:
    explicit MissionsFolder(QObject* parent = nullptr);
    ~MissionsFolder() override;

    // Sets the folder (native separators or not) and lists it; an empty
    // one forgets it.
    void Set(const QString& folder);
    // The folder as the player knows it, native separators; empty when none.
    const QString& folder() const { return folder_; }

    // The folder's files as last listed; null while no folder is known,
    // before its first listing arrives, and while it cannot be read.
    const MissionFolderListing* listing() const { return listing_ ? &*listing_ : nullptr; }

    // Called after each change of the folder or of its listing.
    void OnChange(std::function<void()> changed) { changed_ = std::move(changed); }
    // Called, once each time, when the folder cannot be read: with the
    // folder and the system's reason.
    void OnUnreadable(std::function<void(const QString& folder, const QString& reason)> unreadable) {
        unreadable_ = std::move(unreadable);
    }

private:
    struct Mailbox;

    void List();
    void Take(std::uint64_t request, std::optional<MissionFolderListing> listing, std::error_code error);
    void Watch(const QString& path);

    QString folder_;
    std::optional<MissionFolderListing> listing_;
    // Made when there is first a folder to watch: a watcher opens the
    // system's file notification at once, and its code costs start-up
    // memory that a player without a missions folder never needs.
    std::unique_ptr<QFileSystemWatcher> watcher_;
    std::shared_ptr<Mailbox> mailbox_;
    std::uint64_t request_ = 0;  // the latest listing asked for
    bool listing_running_ = false;
    bool list_again_ = false;  // the folder changed while it was being listed
    bool unreadable_told_ = false;
    std::function<void()> changed_;
    std::function<void(const QString&, const QString&)> unreadable_;
};

}  // namespace kestavon
