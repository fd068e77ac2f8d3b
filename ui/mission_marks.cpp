#include "mission_marks.h"

#include "missions_folder.h"
#include "row_height_delegate.h"

#include <QAbstractItemModel>
#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QListWidget>
#include <QListWidgetItem>
#include <QObject>
#include <QString>
#include <QVariant>

namespace kestavon {

namespace {

// Dark red: apart from the black of the other entries, and readable on the
// list's pale yellow.
const QColor kNotFoundColour(176, 0, 0);

void Mark(QListWidgetItem& item, const MissionFolderListing* listing, const QString& folder) {
    const bool not_found = listing && !listing->Holds(item.text().toStdString());
    // The note shown after the name, two blanks away from it.
    const QString mark =
        QStringLiteral("  ") + QCoreApplication::translate("Form1", "(not in missions folder)");
    // setData does nothing, and tells nobody, when the value is the same.
    item.setData(kShownMarkRole, not_found ? QVariant(mark) : QVariant());
    item.setData(Qt::ForegroundRole, not_found ? QVariant(QBrush(kNotFoundColour)) : QVariant());
    item.setData(Qt::AccessibleTextRole,
                 not_found ? QVariant(QCoreApplication::translate("Form1", "%1, not in the missions folder")
                                          .arg(item.text()))
                           : QVariant());
    item.setData(Qt::ToolTipRole,
                 not_found ? QVariant(QCoreApplication::translate("Form1", "%1 is not in the missions folder %2")
                                          .arg(item.text(), folder))
                           : QVariant());
}

void MarkAll(QListWidget& list, const MissionsFolder& folder) {
    for (int row = 0; row < list.count(); ++row) {
        Mark(*list.item(row), folder.listing(), folder.folder());
    }
}

}  // namespace

void MarkMissionsNotFound(QListWidget& list, MissionsFolder& folder) {
    QAbstractItemModel* items = list.model();
    const auto mark_all = [&list, &folder] { MarkAll(list, folder); };
    QObject::connect(items, &QAbstractItemModel::rowsInserted, &list,
                     [&list, &folder](const QModelIndex&, int first, int last) {
                         for (int row = first; row <= last; ++row) {
                             Mark(*list.item(row), folder.listing(), folder.folder());
                         }
                     });
    QObject::connect(items, &QAbstractItemModel::modelReset, &list, mark_all);
    // An entry edited in place; the marks' own changes touch other roles.
    QObject::connect(items, &QAbstractItemModel::dataChanged, &list,
                     [&list, &folder](const QModelIndex& first, const QModelIndex& last,
                                      const QList<int>& roles) {
                         if (!roles.isEmpty() && !roles.contains(Qt::DisplayRole)) return;
                         for (int row = first.row(); row <= last.row(); ++row) {
                             Mark(*list.item(row), folder.listing(), folder.folder());
                         }
                     });
    folder.OnChange(mark_all);
}

}  // namespace kestavon
