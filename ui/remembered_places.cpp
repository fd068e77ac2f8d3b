#include "remembered_places.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>

#include <utility>

namespace kestavon {

namespace {

// Every setting with its default: none is known until the player uses it.
struct Setting {
    const char* key;
    QMetaType::Type type;
};

constexpr char kMissionsFolder[] = "Places/MissionsFolder";
constexpr char kOpenCampaignFolder[] = "Places/OpenCampaignFolder";
constexpr char kRecent[] = "Places/RecentCampaigns";

constexpr Setting kSettings[] = {
    {kMissionsFolder, QMetaType::QString},      // default: no missions folder
    {kOpenCampaignFolder, QMetaType::QString},  // default: the Campaigns folder
    {kRecent, QMetaType::QStringList},          // default: none
};

// A place read back must be an absolute path: anything else in a damaged
// file is left out rather than shown to the player.
bool IsPlace(const QString& path) { return !path.isEmpty() && QDir::isAbsolutePath(path); }

Qt::CaseSensitivity FileNameCase() {
#ifdef Q_OS_WIN
    return Qt::CaseInsensitive;
#else
    return Qt::CaseSensitive;
#endif
}

QString SamePlaceKey(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

}  // namespace

RememberedPlaces::RememberedPlaces(QString file, ToolkitServices& services)
    : file_(std::move(file)), services_(services) {
    if (file_.isEmpty()) return;
    const QSettings settings(file_, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) return;
    for (const Setting& setting : kSettings) {
        const QVariant value = settings.value(QString::fromLatin1(setting.key));
        if (setting.type == QMetaType::QString) {
            const QString place = value.toString();
            if (IsPlace(place)) values_.insert(QString::fromLatin1(setting.key), place);
        } else {
            QStringList places;
            for (const QString& place : value.toStringList()) {
                if (IsPlace(place) && places.size() < kRecentCampaigns) places << place;
            }
            values_.insert(QString::fromLatin1(setting.key), places);
        }
    }
}

QString RememberedPlaces::UserFile() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                     QCoreApplication::applicationName())
        .fileName();
}

QString RememberedPlaces::MissionsFolder() const {
    return values_.value(QString::fromLatin1(kMissionsFolder)).toString();
}

void RememberedPlaces::SetMissionsFolder(const QString& folder) { Set(kMissionsFolder, folder); }

QString RememberedPlaces::OpenCampaignFolder() const {
    return values_.value(QString::fromLatin1(kOpenCampaignFolder)).toString();
}

void RememberedPlaces::SetOpenCampaignFolder(const QString& folder) { Set(kOpenCampaignFolder, folder); }

QStringList RememberedPlaces::RecentCampaigns() const {
    return values_.value(QString::fromLatin1(kRecent)).toStringList();
}

void RememberedPlaces::AddRecentCampaign(const QString& path) {
    QStringList recent = RecentCampaigns();
    const QString key = SamePlaceKey(path);
    recent.removeIf([&key](const QString& known) {
        return SamePlaceKey(known).compare(key, FileNameCase()) == 0;
    });
    recent.prepend(QFileInfo(path).absoluteFilePath());
    while (recent.size() > kRecentCampaigns) recent.removeLast();
    Set(kRecent, recent);
}

void RememberedPlaces::RemoveRecentCampaign(const QString& path) {
    QStringList recent = RecentCampaigns();
    recent.removeAll(path);
    Set(kRecent, recent);
}

// Kept at once, so that a program ended from outside loses nothing; a file
// that cannot be written is told once, and the places are still used for
// the rest of the run.
void RememberedPlaces::Set(const char* key, const QVariant& value) {
    values_.insert(QString::fromLatin1(key), value);
    if (file_.isEmpty()) return;
    const auto store = [this, key, &value] {
        QSettings settings(file_, QSettings::IniFormat);
        if (value.toString().isEmpty() && value.toStringList().isEmpty()) {
            settings.remove(QString::fromLatin1(key));
        } else {
            settings.setValue(QString::fromLatin1(key), value);
        }
        settings.sync();
        return settings.status();
    };
    QSettings::Status status = store();
    if (status == QSettings::FormatError) {
        // A damaged file gave nothing that could be used; it is written anew.
        QFile::remove(file_);
        status = store();
    }
    if (status == QSettings::NoError || failure_told_) return;
    failure_told_ = true;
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
