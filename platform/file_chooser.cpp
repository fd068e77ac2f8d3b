#include "file_chooser.h"

#include <QApplication>
#include <QFileDialog>

namespace kestavon {

QString ChooseFileWithDialog(const QString& caption, const QString& folder, const QString& filter) {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, folder, filter);
}

// Qt's own dialog, not the desktop's: the desktops' dialogs give the files
// in the order of their list, whereas Qt's gives them in the order the
// player picked them or typed their names.
QStringList ChooseFilesWithDialog(const QString& caption, const QString& folder, const QString& filter) {
    return QFileDialog::getOpenFileNames(QApplication::activeWindow(), caption, folder, filter, nullptr,
                                         QFileDialog::DontUseNativeDialog);
}

}  // namespace kestavon
