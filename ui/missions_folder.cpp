#include "missions_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QStringList>

#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>

namespace kestavon {

// Where a listing thread hands its result to the window's thread. The
// folder object leaves it when it goes, so a listing that outlives the
// window, waiting on a share that no longer answers, delivers nowhere.
struct MissionsFolder::Mailbox {
    std::mutex mutex;
    MissionsFolder* receiver = nullptr;
};

MissionsFolder::MissionsFolder(QObject* parent)
    : QObject(parent), mailbox_(std::make_shared<Mailbox>()) {
    mailbox_->receiver = this;
}

MissionsFolder::~MissionsFolder() {
    const std::lock_guard<std::mutex> lock(mailbox_->mutex);
    mailbox_->receiver = nullptr;
}

void MissionsFolder::Set(const QString& folder) {
    folder_ = folder.isEmpty() ? QString() : QDir::toNativeSeparators(QDir::cleanPath(folder));
    listing_.reset();
    unreadable_told_ = false;
    ++request_;
    Watch(QString());
    if (changed_) changed_();
    if (!folder_.isEmpty()) List();
}

// One listing at a time: changes that come while one runs are taken by a
// single listing after it.
void MissionsFolder::List() {
    if (folder_.isEmpty()) return;
    if (listing_running_) {
        list_again_ = true;
        return;
    }
    listing_running_ = true;
    list_again_ = false;
    const std::uint64_t request = request_;
    const std::filesystem::path folder = std::filesystem::u8path(folder_.toStdString());
    std::thread([mailbox = mailbox_, request, folder] {
        std::error_code error;
        std::optional<MissionFolderListing> listing = ListMissionFolder(folder, error);
        const std::lock_guard<std::mutex> lock(mailbox->mutex);
        if (!mailbox->receiver) return;
        MissionsFolder* receiver = mailbox->receiver;
        QMetaObject::invokeMethod(
            receiver,
            [receiver, request, listing = std::move(listing), error]() mutable {
                receiver->Take(request, std::move(listing), error);
            },
            Qt::QueuedConnection);
    }).detach();
}

void MissionsFolder::Take(std::uint64_t request, std::optional<MissionFolderListing> listing,
                          std::error_code error) {
    listing_running_ = false;
    if (request != request_) {
        // Listed for a folder since changed or forgotten.
        if (!folder_.isEmpty()) List();
        return;
    }
    if (listing) {
        listing_ = std::move(listing);
        unreadable_told_ = false;
        Watch(folder_);
    } else {
        listing_.reset();
        // Watched from the folder that held it, to see it come back.
        Watch(QFileInfo(folder_).absolutePath());
        if (!unreadable_told_ && unreadable_) {
            unreadable_told_ = true;
            unreadable_(folder_, QString::fromStdString(error.message()));
        }
    }
    if (changed_) changed_();
    if (list_again_) List();
}

void MissionsFolder::Watch(const QString& path) {
    if (!watcher_) {
        if (path.isEmpty()) return;
        watcher_ = std::make_unique<QFileSystemWatcher>();
        // A file come or gone, the folder itself gone, or (while it is gone)
        // something new in the folder that held it.
        connect(watcher_.get(), &QFileSystemWatcher::directoryChanged, this, [this] { List(); });
    }
    const QStringList watched = watcher_->directories();
    if (watched.size() == 1 && watched.front() == path) return;
    if (!watched.isEmpty()) watcher_->removePaths(watched);
    if (!path.isEmpty() && QFileInfo(path).isDir()) watcher_->addPath(path);
}

}  // namespace kestavon
