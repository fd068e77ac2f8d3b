#include "file_chooser.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QList>
#include <QListView>
#include <QModelIndex>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QUrl>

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

namespace {

// What Qt's file dialog keeps with each entry of its side bar: the folder's
// URL, and as its name the folder's own, which for a Wine prefix is
// "drive_c" or "pfx"; the dialog's list of entries is its "sidebar".
constexpr int kSidebarUrlRole = Qt::UserRole + 1;
const char kSidebar[] = "sidebar";

// Draws a side bar entry by its place's name. The dialog names its entries
// again whenever it learns more of their folders, so the name is drawn
// rather than set.
class PlaceNames final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = SidebarName(index);
    }
};

}  // namespace

void OfferPlaces(QFileDialog& dialog, const std::vector<SidebarPlace>& places) {
    if (places.empty()) return;
    QList<QUrl> urls = dialog.sidebarUrls();
    for (const SidebarPlace& place : places) urls << QUrl::fromLocalFile(place.folder);
    dialog.setSidebarUrls(urls);
    auto* sidebar = dialog.findChild<QListView*>(QString::fromLatin1(kSidebar));
    if (!sidebar) return;
    QAbstractItemModel* entries = sidebar->model();
    for (int row = 0; row < entries->rowCount(); ++row) {
        const QModelIndex entry = entries->index(row, 0);
        const QString folder = QDir::cleanPath(entry.data(kSidebarUrlRole).toUrl().toLocalFile());
        for (const SidebarPlace& place : places) {
            if (QDir::cleanPath(place.folder) != folder) continue;
            entries->setData(entry, place.name, Qt::AccessibleTextRole);
            entries->setData(entry, place.name + QLatin1Char('\n') + QDir::toNativeSeparators(folder),
                             Qt::ToolTipRole);
        }
    }
    sidebar->setItemDelegate(new PlaceNames(sidebar));
}

QString SidebarName(const QModelIndex& entry) {
    const QString name = entry.data(Qt::AccessibleTextRole).toString();
    return name.isEmpty() ? entry.data(Qt::DisplayRole).toString() : name;
}

QString ChooseFolderWithDialog(const QString& caption, const QString& folder,
                               const std::vector<SidebarPlace>& places) {
    QFileDialog dialog(QApplication::activeWindow(), caption, folder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setOption(QFileDialog::DontUseNativeDialog, !places.empty());
    OfferPlaces(dialog, places);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

}  // namespace kestavon
