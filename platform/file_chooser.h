// Asking the user which file, or which files, to open. The windows take a
// chooser so that tests can answer it without a dialog.
#pragma once

#include <functional>
#include <vector>

#include <QString>
#include <QStringList>

class QFileDialog;
class QModelIndex;

namespace kestavon {

// Gives the path of the file the user chose, or an empty text when the
// user cancelled. `folder` is where the dialog starts; `filter` names the
// files it shows, as "Campaign files (*.cmg)".
using FileChooser =
    std::function<QString(const QString& caption, const QString& folder, const QString& filter)>;

// The desktop's open-file dialog, modal over the active window.
QString ChooseFileWithDialog(const QString& caption, const QString& folder, const QString& filter);

// Gives the paths of the files the user chose at once, in the order the
// user picked them or typed their names, or none when the user cancelled.
using FilesChooser =
    std::function<QStringList(const QString& caption, const QString& folder, const QString& filter)>;

// An open-file dialog that takes several files, modal over the active
// window.
QStringList ChooseFilesWithDialog(const QString& caption, const QString& folder, const QString& filter);

// A folder the folder chooser offers in its side bar, by the name the
// player knows it by ("Steam: Wings Over Sim").
struct SidebarPlace {
    QString name;
    QString folder;
};

// Gives the folder the user chose, or an empty text when the user
// cancelled. `folder` is where the dialog starts; `places` are offered in
// its side bar below the desktop's own.
using FolderChooser =
    std::function<QString(const QString& caption, const QString& folder, const std::vector<SidebarPlace>& places)>;

// A dialog that chooses a folder, modal over the active window: Qt's own
// where there are places to offer, since the desktops' dialogs take no
// entries for their side bars.
QString ChooseFolderWithDialog(const QString& caption, const QString& folder,
                               const std::vector<SidebarPlace>& places);

// Adds `places` to the side bar of Qt's own `dialog`, each shown and read to
// screen readers by its name, with its folder in the tooltip.
void OfferPlaces(QFileDialog& dialog, const std::vector<SidebarPlace>& places);

// The name a side bar entry shows: the place's own, where it has one.
QString SidebarName(const QModelIndex& entry);

}  // namespace kestavon
