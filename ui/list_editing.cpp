#include "list_editing.h"

#include "list_history.h"
#include "row_height_delegate.h"
#include "single_line_validator.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QListWidgetItem>

namespace kestavon {

namespace {

// The in-place editor: a box like the one the items are typed into. The
// rows keep their height of one line.
class ItemEditorDelegate final : public RowHeightDelegate {
public:
    ItemEditorDelegate(int max_length, QListWidget& list)
        : RowHeightDelegate(&list), max_length_(max_length), list_(list) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& /*index*/) const override {
        auto* editor = new QLineEdit(parent);
        editor->setMaxLength(max_length_);
        editor->setValidator(new SingleLineValidator(editor));
        editor->setFont(option.font);
        return editor;
    }

    // An empty edit keeps the item as it was, and so does one that leaves
    // its text as it was: neither is a step to undo.
    void setModelData(QWidget* editor, QAbstractItemModel* /*model*/,
                      const QModelIndex& index) const override {
        const QString text = static_cast<QLineEdit*>(editor)->text();
        if (!text.isEmpty() && text != list_.item(index.row())->text()) {
            RenameItem(list_, index.row(), text);
        }
    }

private:
    int max_length_;
    QListWidget& list_;
};

// The selected row, or -1 when no item is selected.
int SelectedRow(const QListWidget& list) {
    const QListWidgetItem* item = list.currentItem();
    return item && item->isSelected() ? list.currentRow() : -1;
}

void Remove(QListWidget& list) {
    const int row = SelectedRow(list);
    if (row < 0) {
        return;
    }
    RemoveItem(list, row);
}

void Move(QListWidget& list, int step) {
    const int row = SelectedRow(list);
    const int target = row + step;
    if (row < 0 || target < 0 || target >= list.count()) {
        return;
    }
    MoveItem(list, row, target);
}

QAction* AddAction(QListWidget& list, const char* text, const QKeySequence& keys) {
    auto* action = new QAction(QCoreApplication::translate("Form1", text), &list);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WidgetShortcut);
    list.addAction(action);
    return action;
}

}  // namespace

void MakeListEditable(QListWidget& list, const QLineEdit& box) {
    list.setItemDelegate(new ItemEditorDelegate(box.maxLength(), list));
    list.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // Items come from the "Add to List" button and from an opened campaign;
    // each becomes editable as it arrives.
    QObject::connect(list.model(), &QAbstractItemModel::rowsInserted, &list,
                     [&list](const QModelIndex&, int first, int last) {
                         for (int row = first; row <= last; ++row) {
                             QListWidgetItem* item = list.item(row);
                             item->setFlags(item->flags() | Qt::ItemIsEditable);
                         }
                     });

    KeepListHistory(list);
    QAction* remove = AddAction(list, QT_TRANSLATE_NOOP("Form1", "Remove"), QKeySequence(Qt::Key_Delete));
    QAction* up = AddAction(list, QT_TRANSLATE_NOOP("Form1", "Move Up"), QKeySequence(Qt::CTRL | Qt::Key_Up));
    QAction* down = AddAction(list, QT_TRANSLATE_NOOP("Form1", "Move Down"), QKeySequence(Qt::CTRL | Qt::Key_Down));
    QObject::connect(remove, &QAction::triggered, &list, [&list] { Remove(list); });
    QObject::connect(up, &QAction::triggered, &list, [&list] { Move(list, -1); });
    QObject::connect(down, &QAction::triggered, &list, [&list] { Move(list, +1); });
    list.setContextMenuPolicy(Qt::ActionsContextMenu);

    // What cannot be done is greyed out in the menu and ignored from the keys.
    const auto update = [&list, remove, up, down] {
        const int row = SelectedRow(list);
        remove->setEnabled(row >= 0);
        up->setEnabled(row > 0);
        down->setEnabled(row >= 0 && row < list.count() - 1);
    };
    QObject::connect(&list, &QListWidget::itemSelectionChanged, &list, update);
    QObject::connect(list.model(), &QAbstractItemModel::rowsInserted, &list, update);
    QObject::connect(list.model(), &QAbstractItemModel::rowsRemoved, &list, update);
    update();
}

}  // namespace kestavon
