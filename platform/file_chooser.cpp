/*
 * Runs Qt's static open-file dialogs, which return only once the user has closed them; with no
 * active window, the dialog simply has no parent.
 */
#include "file_chooser.h"

#include <QApplication>
#include <QFileDialog>

namespace kestavon {

QString ChooseFileWithDialog(const QString& caption, const QString& folder, const QString& filter) {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, folder, filter);
}

QStringList ChooseFilesWithDialog(const QString& caption, const QString& folder, const QString& filter) {
    return QFileDialog::getOpenFileNames(QApplication::activeWindow(), caption, folder, filter);
}

}  // namespace kestavon
