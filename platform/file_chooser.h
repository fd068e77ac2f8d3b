// Asking the user which file, or which files, to open. The windows take a
// chooser so that tests can answer it without a dialog.
#pragma once

#include <functional>

#include <QString>
#include <QStringList>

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

}  // namespace kestavon
