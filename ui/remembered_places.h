// The places a player uses, kept between runs: the Campaigns folder they
// chose, the missions folder, the folder each file chooser last showed and
// the campaign files last opened or written. Only places are kept, never the values of a campaign.
//
// They live in one plain INI file per user (on Windows
// %APPDATA%\Quennard\Kestavon.ini, elsewhere ~/.config/Quennard/Kestavon.ini),
// which the player may delete to start over. The file is optional: a
// missing, unreadable or damaged one gives the defaults, and one that
// cannot be written is told once a run, the first time a place is not kept.
// Several copies of the program may run at once: each change is made to the
// places the file holds at that moment, so none loses another's.
#pragma once

#include "toolkit_services.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>

namespace kestavon {

inline constexpr int kRecentCampaigns = 8;

class RememberedPlaces {
public:
    // Keeps the places in the INI file `file`; with an empty `file`, for
    // this run only. Problems with the file go to `services`.
    RememberedPlaces(QString file, ToolkitServices& services);

    // Kestavon.ini in the platform's per-user place for settings.
    static QString UserFile();

    // The folder campaign files are written into and opened from, as the
    // player chose it; empty while they have chosen none, and the folder
    // beside the program is used.
    QString CampaignsFolder() const;
    void SetCampaignsFolder(const QString& folder);  // empty: back to the one beside the program

    // Empty when no missions folder is known.
    QString MissionsFolder() const;
    void SetMissionsFolder(const QString& folder);  // empty: forget it

    // The folder Open Campaign's chooser last picked from; empty when it
    // has not been used yet.
    QString OpenCampaignFolder() const;
    void SetOpenCampaignFolder(const QString& folder);

    // The campaign files last opened or written, newest first, at most
    // kRecentCampaigns, each once.
    QStringList RecentCampaigns() const;
    void AddRecentCampaign(const QString& path);
    void RemoveRecentCampaign(const QString& path);

private:
    // Reads the places the file holds now, gives the one of `key` to
    // `change` and keeps what it gives back, in the file at once: as one
    // step, with no other copy of the program changing the file meanwhile.
    void Change(const char* key, const std::function<QVariant(const QVariant& known)>& change);

    QString file_;
    ToolkitServices& services_;
    QVariantMap values_;
    // A place could not be written: told once, and from then on the places
    // of this run are this run's own, not read back from the file.
    bool unwritable_ = false;
};

}  // namespace kestavon
