#include "mission_marks.h"

#include "missions_folder.h"
#include "row_height_delegate.h"

#include <QAbstractItemModel>
#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QListWidget>
#include <QModelIndex>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

namespace kestavon {

namespace {

// Dark red: apart from the black of the other entries, and readable on the
// list's pale yellow.
const QColor kNotFoundColour(176, 0, 0);

void Mark(QAbstractItemModel& items, const QModelIndex& entry, const MissionFolderListing* listing,
          const QString& folder) {
    const QString name = entry.data().toString();
    const bool not_found = listing && !listing->Holds(name.toStdString());
    // The note shown after the name, two blanks away from it.
    const QString mark =
        QStringLiteral("  ") + QCoreApplication::translate("Form1", "(not in missions folder)");
    // setData does nothing, and tells nobody, when the value is the same.
    items.setData(entry, not_found ? QVariant(mark) : QVariant(), kShownMarkRole);
    items.setData(entry, not_found ? QVariant(QBrush(kNotFoundColour)) : QVariant(), Qt::ForegroundRole);
    items.setData(entry,
                  not_found ? QVariant(QCoreApplication::translate("Form1", "%1, not in the missions folder")
                                           .arg(name))
                            : QVariant(),
                  Qt::AccessibleTextRole);
    items.setData(entry,
                  not_found ? QVariant(QCoreApplication::translate("Form1", "%1 is not in the missions folder %2")
                                           .arg(name, folder))
                            : QVariant(),
                  Qt::ToolTipRole);
}

// The rows `first` to `last`, against the folder's listing as it is now.
// Through the list's model alone: the model tells of its last reset while
// the list around it is being destroyed.
void MarkRows(QAbstractItemModel& items, int first, int last, const MissionsFolder& folder) {
    const std::shared_ptr<const MissionFolderListing> listing = folder.listing();
    for (int row = first; row <= last; ++row) {
        Mark(items, items.index(row, 0), listing.get(), folder.folder());
    }
}

}  // namespace

void MarkMissionsNotFound(QListWidget& list, MissionsFolder& folder) {
    QAbstractItemModel* items = list.model();
    const auto mark_all = [items, &folder] { MarkRows(*items, 0, items->rowCount() - 1, folder); };
    QObject::connect(items, &QAbstractItemModel::rowsInserted, items,
                     [items, &folder](const QModelIndex&, int first, int last) {
                         MarkRows(*items, first, last, folder);
                     });
    QObject::connect(items, &QAbstractItemModel::modelReset, items, mark_all);
    // An entry edited in place; the marks' own changes touch other roles.
    QObject::connect(items, &QAbstractItemModel::dataChanged, items,
                     [items, &folder](const QModelIndex& first, const QModelIndex& last,
                                      const QList<int>& roles) {
                         if (!roles.isEmpty() && !roles.contains(Qt::DisplayRole)) return;
                         MarkRows(*items, first.row(), last.row(), folder);
                     });
    QObject::connect(&folder, &MissionsFolder::changed, items, mark_all);
}

}  // namespace kestavon
