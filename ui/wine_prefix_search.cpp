#include "wine_prefix_search.h"

#include "wine_prefixes.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QString>
#include <QThread>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <utility>

namespace kestavon {
namespace {

// Each maker's prefixes by the name that tells the player which one it is,
// English, translated in the Form1 context where the chooser shows them.
struct MakerName {
    PrefixMaker maker;
    const char* name;  // "%1" is the prefix's own name
};

constexpr MakerName kMakerNames[] = {
    {PrefixMaker::Wine, QT_TRANSLATE_NOOP("Form1", "Wine")},
    {PrefixMaker::WinePrefixVariable, QT_TRANSLATE_NOOP("Form1", "Wine: %1")},
    {PrefixMaker::Steam, QT_TRANSLATE_NOOP("Form1", "Steam: %1")},
    {PrefixMaker::Bottles, QT_TRANSLATE_NOOP("Form1", "Bottles: %1")},
    {PrefixMaker::Lutris, QT_TRANSLATE_NOOP("Form1", "Lutris: %1")},
};

QString NameOf(const WinePrefix& prefix) {
    for (const MakerName& row : kMakerNames) {
        if (row.maker != prefix.maker) continue;
        QString name = QCoreApplication::translate("Form1", row.name);
        return name.contains(QLatin1String("%1")) ? name.arg(QString::fromStdString(prefix.name)) : name;
    }
    return QString::fromStdString(prefix.name);
}

std::filesystem::path PathOf(const QString& folder) { return std::filesystem::u8path(folder.toStdString()); }

}  // namespace

struct WinePrefixSearch::Search {
    std::mutex mutex;
    std::condition_variable ended;
    std::optional<std::vector<WinePrefix>> found;
};

WinePrefixSearch::WinePrefixSearch() : search_(std::make_shared<Search>()) {
    const PrefixPlaces places{
        PathOf(QDir::homePath()),
        PathOf(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)),
        PathOf(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)),
        PathOf(qEnvironmentVariable("WINEPREFIX")),
    };
    // No parent, and gone once it has ended: a search held up by a disk that
    // does not answer holds up neither the window nor the program's end.
    QThread* thread = QThread::create([search = search_, places] {
        std::vector<WinePrefix> found = FindWinePrefixes(places);
        const std::lock_guard<std::mutex> lock(search->mutex);
        search->found = std::move(found);
        search->ended.notify_all();
    });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::LowPriority);
}

std::vector<SidebarPlace> WinePrefixSearch::Drives(std::chrono::milliseconds wait) const {
    std::unique_lock<std::mutex> lock(search_->mutex);
    search_->ended.wait_for(lock, wait, [this] { return search_->found.has_value(); });
    std::vector<SidebarPlace> drives;
    if (!search_->found) return drives;
    for (const WinePrefix& prefix : *search_->found) {
        drives.push_back({NameOf(prefix), QDir::toNativeSeparators(
                                              QString::fromStdString((prefix.folder / "drive_c").u8string()))});
    }
    return drives;
}

}  // namespace kestavon
