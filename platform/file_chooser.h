// Asking the user which file to open. The windows take a chooser so that
// tests can answer it without a dialog.
#pragma once

#include <functional>

#include <QString>

namespace kestavon {

// Gives the path of the file the user chose, or an empty text when the
// user cancelled. `folder` is where the dialog starts; `filter` names the
// files it shows, as "Campaign files (*.cmg)".
using FileChooser =
    std::function<QString(const QString& caption, const QString& folder, const QString& filter)>;

// The desktop's open-file dialog, modal over the active window.
QString ChooseFileWithDialog(const QString& caption, const QString& folder, const QString& filter);

}  // namespace kestavon
