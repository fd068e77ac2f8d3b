#include "missions_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QThread>

#include <system_error>
#include <utility>

namespace kestavon {
namespace {

// Why the folder cannot be read, in the program's own words where it has
// them, translated in the Form1 context, the window that tells it.
struct ReadError {
    std::errc error;
    struct {
        const char* words;
        const char* comment;  // tells translators what "it" is
    } text;
};

constexpr ReadError kReadErrors[] = {
    {std::errc::no_such_file_or_directory,
     QT_TRANSLATE_NOOP3("Form1", "it does not exist", "the missions folder")},
    {std::errc::not_a_directory, QT_TRANSLATE_NOOP3("Form1", "it is not a folder", "the missions folder")},
    {std::errc::permission_denied, QT_TRANSLATE_NOOP3("Form1", "you may not read it", "the missions folder")},
};

// Otherwise the system's words, said to be its own and kept as they are:
// they come in the system's 8-bit encoding, on Windows its ANSI code page.
QString ReasonOf(const std::error_code& error) {
    for (const ReadError& known : kReadErrors) {
        if (error == known.error) {
            return QCoreApplication::translate("Form1", known.text.words, known.text.comment);
        }
    }
    return QCoreApplication::translate("Form1", "the system says: \"%1\"")
        .arg(QString::fromLocal8Bit(error.message()));
}

}  // namespace

// One listing of one folder, on a thread of its own, whose result comes back
// to the window's thread as a queued signal. The thread has no parent and
// deletes itself once it has ended, so a listing stuck on a share that no
// longer answers holds up neither the window nor the program's end; should
// it come back after the folder object is gone, its signal reaches nobody.
class MissionsListing final : public QThread {
    Q_OBJECT

public:
    MissionsListing(quint64 request, std::filesystem::path folder, MissionsFolder::Lister lister)
        : request_(request), folder_(std::move(folder)), lister_(std::move(lister)) {
        connect(this, &QThread::finished, this, &QObject::deleteLater);
    }

signals:
    // The folder's files, or null and the system's reason.
    void listed(quint64 request, std::shared_ptr<const MissionFolderListing> listing, QString reason);

protected:
    void run() override {
        std::error_code error;
        std::optional<MissionFolderListing> listing = lister_(folder_, error);
        if (listing) {
            emit listed(request_, std::make_shared<const MissionFolderListing>(std::move(*listing)),
                        QString());
        } else {
            emit listed(request_, nullptr, ReasonOf(error));
        }
    }

private:
    const quint64 request_;
    const std::filesystem::path folder_;
    const MissionsFolder::Lister lister_;
};

MissionsFolder::MissionsFolder(QObject* parent) : QObject(parent), lister_(ListMissionFolder) {}

void MissionsFolder::Set(const QString& folder) {
    folder_ = folder.isEmpty() ? QString() : QDir::toNativeSeparators(QDir::cleanPath(folder));
    listing_.reset();
    unreadable_told_ = false;
    // A listing still running for the folder before is not waited for: this
    // one is listed at once, and that one's result is dropped.
    ++request_;
    listing_running_ = false;
    list_again_ = false;
    if (folder_.isEmpty()) {
        Watch(QString());
    } else {
        List();
    }
    emit changed();
}

// One listing at a time for the folder: changes that come while it runs are
// taken by a single listing after it.
void MissionsFolder::List() {
    if (folder_.isEmpty()) return;
    if (listing_running_) {
        list_again_ = true;
        return;
    }
    listing_running_ = true;
    list_again_ = false;
    // Watched before it is read, so that a file that comes meanwhile is
    // listed again; while it is not there, from the folder that held it, to
    // see it come back.
    const QFileInfo folder(folder_);
    read_unwatched_ = !folder.isDir();
    Watch(read_unwatched_ ? folder.absolutePath() : folder_);
    auto* listing =
        new MissionsListing(request_, std::filesystem::u8path(folder_.toStdString()), lister_);
    connect(listing, &MissionsListing::listed, this, &MissionsFolder::Take, Qt::QueuedConnection);
    listing->start();
}

void MissionsFolder::Take(quint64 request, const std::shared_ptr<const MissionFolderListing>& listing,
                          const QString& reason) {
    // Listed for a folder since changed or forgotten.
    if (request != request_) return;
    listing_running_ = false;
    listing_ = listing;
    const bool tell = !listing && !unreadable_told_;
    unreadable_told_ = !listing;
    // Come back while it was read: listed again under its own watch.
    if (listing && read_unwatched_) list_again_ = true;
    if (list_again_) List();
    // Told last, and of a copy of the folder: a listener may show a box, and
    // the folder may change while it is open.
    const QString folder = folder_;
    emit changed();
    if (tell) emit unreadable(folder, reason);
}

void MissionsFolder::Watch(const QString& path) {
    if (!watcher_) {
        if (path.isEmpty()) return;
        watcher_ = std::make_unique<QFileSystemWatcher>();
        // A file come or gone, the folder itself gone, or (while it is gone)
        // something new in the folder that held it.
        connect(watcher_.get(), &QFileSystemWatcher::directoryChanged, this, &MissionsFolder::List);
    }
    const QStringList watched = watcher_->directories();
    if (watched.size() == 1 && watched.front() == path) return;
    if (!watched.isEmpty()) watcher_->removePaths(watched);
    if (!path.isEmpty() && QFileInfo(path).isDir()) watcher_->addPath(path);
}

}  // namespace kestavon

#include "missions_folder.moc"
