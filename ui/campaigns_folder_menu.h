// The Campaigns folder as the main window offers it in its Main menu: the
// folder campaign files are written into and opened from, which the player
// may choose (Campaigns Folder...), see and open (the folder in use, with
// its Windows form where it lies in a Wine prefix), and give up for the
// folder beside the program, where it has always been. The choice is kept
// between runs (remembered_places.h); a folder named on the command line
// is used for one run without being kept.
//
// The folder is never made and never swapped silently for another: one the
// player chose that cannot take campaign files is told at start, and
// Generate Campaign then writes nothing, saying why.
#pragma once

#include "document_opener.h"
#include "file_chooser.h"
#include "remembered_places.h"
#include "toolkit_services.h"

#include <QObject>
#include <QString>

#include <filesystem>
#include <memory>

class QWidget;

namespace kestavon {

class WinePrefixSearch;

class CampaignsFolderMenu final : public QObject {
public:
    // The entries are those of `window`'s menu bar named in form1_commands.h.
    // On Linux the Wine prefixes are looked for from now on, for the
    // chooser's side bar. Once the event loop runs, a chosen folder that
    // cannot take campaign files is told.
    CampaignsFolderMenu(QWidget& window, ToolkitServices& services, DocumentOpener opener, FolderChooser chooser,
                        RememberedPlaces& places);
    ~CampaignsFolderMenu() override;

    // Uses `folder` for this run, without keeping it (--campaigns).
    void UseForThisRun(const QString& folder);

    // The folder in use: the one given for this run, else the one the
    // player chose, else Campaigns beside the program; native separators.
    QString Folder() const;
    std::filesystem::path FolderPath() const;

    // Campaigns Folder...: the chooser starts in the folder in use and
    // offers the Wine prefixes found; the folder chosen is used from now
    // on, kept, and Open Campaign starts there.
    void Choose();
    // Opens the folder in use on the desktop; where that fails, says why.
    void Show();
    // Back to Campaigns beside the program, from now on.
    void UseBesideProgram();

private:
    QString BesideProgram() const;
    void TellIfUnusable();
    void Update();

    QWidget& window_;
    ToolkitServices& services_;
    DocumentOpener opener_;
    FolderChooser chooser_;
    RememberedPlaces& places_;
    QString this_run_;
    std::unique_ptr<WinePrefixSearch> prefixes_;  // Linux only
};

}  // namespace kestavon
