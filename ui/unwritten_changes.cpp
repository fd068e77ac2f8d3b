/*
 * Connects the change signals of the window's inputs to one flag, which stays set until Clear,
 * even if an edit is undone by hand. MayDiscard asks the user only while it is set. Filling the
 * window from code sets it too, so Clear must come after the filling.
 */
#include "unwritten_changes.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

namespace kestavon {

namespace {

const char kDiscardQuestion[] = QT_TRANSLATE_NOOP(
    "Form1",
    "The campaign in this window has changes that are not yet written to a campaign file. "
    "Discard the changes?");
const char kDiscard[] = QT_TRANSLATE_NOOP("Form1", "Discard");

}  // namespace

UnwrittenChanges::UnwrittenChanges(QWidget& window) : QObject(&window) {
    const auto note = [this] { any_ = true; };
    // The boxes of editable combo boxes are among these.
    for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
        connect(box, &QLineEdit::textChanged, this, note);
    }
    for (QComboBox* combo : window.findChildren<QComboBox*>()) {
        connect(combo, &QComboBox::currentIndexChanged, this, note);
    }
    for (QListWidget* list : window.findChildren<QListWidget*>()) {
        const QAbstractItemModel* items = list->model();
        connect(items, &QAbstractItemModel::rowsInserted, this, note);
        connect(items, &QAbstractItemModel::rowsRemoved, this, note);
        connect(items, &QAbstractItemModel::rowsMoved, this, note);
        // An item's text; not the marks a list shows beside it.
        connect(items, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                    // An empty list means that any role may have changed, so it counts as a
                    // change; a list holding only Qt::UserRole + 1 does not.
                    if (roles.isEmpty() || roles.contains(Qt::DisplayRole)) any_ = true;
                });
        // QListWidget::clear() resets the model without sending rowsRemoved.
        connect(items, &QAbstractItemModel::modelReset, this, note);
    }
}

bool UnwrittenChanges::MayDiscard(ToolkitServices& services) const {
    // Agreeing leaves any_ set, so another call asks again until Clear is called.
    return !any_ || services.Confirm(QCoreApplication::translate("Form1", kDiscardQuestion).toStdString(),
                                       QCoreApplication::translate("Form1", kDiscard).toStdString());
}

}  // namespace kestavon
