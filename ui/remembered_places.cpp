#include "remembered_places.h"

#include "file_identity.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QVariant>

#include <filesystem>
#include <utility>

namespace kestavon {

namespace {

// Every setting with its default: none is known until the player uses it.
struct Setting {
    const char* key;
    QMetaType::Type type;
};

constexpr char kCampaignsFolder[] = "Places/CampaignsFolder";
constexpr char kMissionsFolder[] = "Places/MissionsFolder";
constexpr char kOpenCampaignFolder[] = "Places/OpenCampaignFolder";
constexpr char kRecent[] = "Places/RecentCampaigns";

constexpr Setting kSettings[] = {
    {kCampaignsFolder, QMetaType::QString},     // default: Campaigns beside the program
    {kMissionsFolder, QMetaType::QString},      // default: no missions folder
    {kOpenCampaignFolder, QMetaType::QString},  // default: the Campaigns folder
    {kRecent, QMetaType::QStringList},          // default: none
};

// A place read back must be an absolute path: anything else in a damaged
// file is left out rather than shown to the player.
bool IsPlace(const QString& path) { return !path.isEmpty() && QDir::isAbsolutePath(path); }

// A file by its full path, "." and ".." taken out as Windows takes them out.
QString FullPath(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

// The places `settings` holds that can be used.
QVariantMap ReadPlaces(const QSettings& settings) {
    QVariantMap places;
    for (const Setting& setting : kSettings) {
        const QVariant value = settings.value(QString::fromLatin1(setting.key));
        if (setting.type == QMetaType::QString) {
            const QString place = value.toString();
            if (IsPlace(place)) places.insert(QString::fromLatin1(setting.key), place);
        } else {
            QStringList list;
            for (const QString& place : value.toStringList()) {
                if (IsPlace(place) && list.size() < kRecentCampaigns) list << place;
            }
            places.insert(QString::fromLatin1(setting.key), list);
        }
    }
    return places;
}

QSettings::Status Store(QSettings& settings, const QString& key, const QVariant& value) {
    if (value.toString().isEmpty() && value.toStringList().isEmpty()) {
        settings.remove(key);
    } else {
        settings.setValue(key, value);
    }
    settings.sync();
    return settings.status();
}

// Held by the copy of the program that reads, changes and writes the
// places. A file of its own: QSettings takes the settings file's name with
// ".lock" while it writes, and lets go of it between reading and writing.
QString LockFile(const QString& file) { return file + QStringLiteral(".places-lock"); }
// A copy holds the lock for a few milliseconds; one held longer than this
// is left aside, and the place kept all the same.
constexpr int kLockWait = 5000;

}  // namespace

RememberedPlaces::RememberedPlaces(QString file, ToolkitServices& services)
    : file_(std::move(file)), services_(services) {
    if (file_.isEmpty()) return;
    const QSettings settings(file_, QSettings::IniFormat);
    if (settings.status() == QSettings::NoError) values_ = ReadPlaces(settings);
}

QString RememberedPlaces::UserFile() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                     QCoreApplication::applicationName())
        .fileName();
}

QString RememberedPlaces::CampaignsFolder() const {
    return values_.value(QString::fromLatin1(kCampaignsFolder)).toString();
}

void RememberedPlaces::SetCampaignsFolder(const QString& folder) {
    Change(kCampaignsFolder, [&folder](const QVariant&) { return QVariant(folder); });
}

QString RememberedPlaces::MissionsFolder() const {
    return values_.value(QString::fromLatin1(kMissionsFolder)).toString();
}

void RememberedPlaces::SetMissionsFolder(const QString& folder) {
    Change(kMissionsFolder, [&folder](const QVariant&) { return QVariant(folder); });
}

QString RememberedPlaces::OpenCampaignFolder() const {
    return values_.value(QString::fromLatin1(kOpenCampaignFolder)).toString();
}

void RememberedPlaces::SetOpenCampaignFolder(const QString& folder) {
    Change(kOpenCampaignFolder, [&folder](const QVariant&) { return QVariant(folder); });
}

QStringList RememberedPlaces::RecentCampaigns() const {
    return values_.value(QString::fromLatin1(kRecent)).toStringList();
}

void RememberedPlaces::AddRecentCampaign(const QString& path) {
    const QString added = FullPath(path);
    Change(kRecent, [&added](const QVariant& known) {
        QStringList recent = known.toStringList();
        recent.removeIf([&added](const QString& place) {
            return SameFile(std::filesystem::u8path(place.toStdString()),
                            std::filesystem::u8path(added.toStdString()));
        });
        recent.prepend(added);
        while (recent.size() > kRecentCampaigns) recent.removeLast();
        return QVariant(recent);
    });
}

void RememberedPlaces::RemoveRecentCampaign(const QString& path) {
    Change(kRecent, [&path](const QVariant& known) {
        QStringList recent = known.toStringList();
        recent.removeAll(path);
        return QVariant(recent);
    });
}

// Kept at once, so that a program ended from outside loses nothing; a file
// that cannot be written is told once, and the places are still used for
// the rest of the run.
void RememberedPlaces::Change(const char* key,
                              const std::function<QVariant(const QVariant& known)>& change) {
    const QString name = QString::fromLatin1(key);
    if (file_.isEmpty()) {
        values_.insert(name, change(values_.value(name)));
        return;
    }
    // The lock file lies beside the settings file, whose folder the first
    // run makes. Let go before any box is shown.
    QDir().mkpath(QFileInfo(file_).absolutePath());
    QSettings::Status status = QSettings::NoError;
    {
        QLockFile lock(LockFile(file_));
        lock.tryLock(kLockWait);
        {
            QSettings settings(file_, QSettings::IniFormat);
            // As other copies of the program may have left them.
            if (!unwritable_ && settings.status() == QSettings::NoError) values_ = ReadPlaces(settings);
            values_.insert(name, change(values_.value(name)));
            status = Store(settings, name, values_.value(name));
        }
        if (status == QSettings::FormatError) {
            // A damaged file gave nothing that could be used; it is written
            // anew.
            QFile::remove(file_);
            QSettings settings(file_, QSettings::IniFormat);
            status = Store(settings, name, values_.value(name));
        }
    }
    if (status == QSettings::NoError || unwritable_) return;
    unwritable_ = true;
    services_.ShowMessage(QCoreApplication::translate(
                              "Form1",
                              "Kestavon could not remember your folders and recent campaigns for next "
                              "time: its settings file %1 cannot be written. Everything else works as "
                              "before.")
                              .arg(QDir::toNativeSeparators(file_))
                              .toStdString(),
                          MessageStyle::Warning);
}

}  // namespace kestavon
