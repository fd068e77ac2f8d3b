#include "list_history.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QListWidget>
#include <QListWidgetItem>
#include <QString>
#include <QStringList>
#include <QUndoCommand>
#include <QUndoStack>

#include <algorithm>

namespace kestavon {

namespace {

QString Tr(const char* english) { return QCoreApplication::translate("Form1", english); }

// An item as an entry of the menu names it: in quotes, and a long one by
// its start, so that the menu stays as wide as the list.
QString Quoted(const QString& item) {
    constexpr int kShown = 30;
    return item.size() <= kShown ? item : item.left(kShown - 1) + QChar(0x2026);
}

class AddCommand final : public QUndoCommand {
public:
    AddCommand(QListWidget& list, const QStringList& items) : list_(list), row_(list.count()), items_(items) {
        setText(items.size() == 1
                    ? Tr(QT_TRANSLATE_NOOP("Form1", "Add '%1'")).arg(Quoted(items.front()))
                    : Tr(QT_TRANSLATE_NOOP("Form1", "Add '%1' to '%2'"))
                          .arg(Quoted(items.front()), Quoted(items.back())));
    }
    void redo() override { list_.insertItems(row_, items_); }
    void undo() override {
        for (qsizetype i = 0; i < items_.size(); ++i) delete list_.takeItem(row_);
    }

private:
    QListWidget& list_;
    int row_;
    QStringList items_;
};

class RemoveCommand final : public QUndoCommand {
public:
    RemoveCommand(QListWidget& list, int row) : list_(list), row_(row), item_(list.item(row)->text()) {
        setText(Tr(QT_TRANSLATE_NOOP("Form1", "Remove '%1'")).arg(Quoted(item_)));
    }
    // The item that takes the removed one's place is selected, so Delete
    // can go on.
    void redo() override {
        delete list_.takeItem(row_);
        if (list_.count() > 0) list_.setCurrentRow(std::min(row_, list_.count() - 1));
    }
    void undo() override {
        list_.insertItem(row_, item_);
        list_.setCurrentRow(row_);
    }

private:
    QListWidget& list_;
    int row_;
    QString item_;
};

class MoveCommand final : public QUndoCommand {
public:
    MoveCommand(QListWidget& list, int row, int target) : list_(list), row_(row), target_(target) {
        const QString item = Quoted(list.item(row)->text());
        setText(target < row ? Tr(QT_TRANSLATE_NOOP("Form1", "Move Up '%1'")).arg(item)
                             : Tr(QT_TRANSLATE_NOOP("Form1", "Move Down '%1'")).arg(item));
    }
    void redo() override { Move(row_, target_); }
    void undo() override { Move(target_, row_); }

private:
    // The moved item stays selected.
    void Move(int from, int to) {
        QListWidgetItem* item = list_.takeItem(from);
        list_.insertItem(to, item);
        list_.setCurrentItem(item);
    }

    QListWidget& list_;
    int row_;
    int target_;
};

class RenameCommand final : public QUndoCommand {
public:
    RenameCommand(QListWidget& list, int row, const QString& text)
        : list_(list), row_(row), before_(list.item(row)->text()), after_(text) {
        setText(Tr(QT_TRANSLATE_NOOP("Form1", "Rename '%1' to '%2'")).arg(Quoted(before_), Quoted(after_)));
    }
    void redo() override { list_.item(row_)->setText(after_); }
    void undo() override { list_.item(row_)->setText(before_); }

private:
    QListWidget& list_;
    int row_;
    QString before_;
    QString after_;
};

// The two entries of the context menu that walk the history: each named
// after the step it takes ("Undo Remove 'm07.mis'"), or alone when there is
// none, with its keys.
struct StepEntry {
    const char* alone;
    const char* named;
    QKeyCombination keys[2];  // the second may be none
    void (QUndoStack::*take)();
    QString (QUndoStack::*step)() const;
    bool (QUndoStack::*can)() const;
    void (QUndoStack::*step_changed)(const QString&);
    void (QUndoStack::*can_changed)(bool);
};

const StepEntry kStepEntries[] = {
    {QT_TRANSLATE_NOOP("Form1", "Undo"), QT_TRANSLATE_NOOP("Form1", "Undo %1"),
     {Qt::CTRL | Qt::Key_Z, QKeyCombination()}, &QUndoStack::undo, &QUndoStack::undoText,
     &QUndoStack::canUndo, &QUndoStack::undoTextChanged, &QUndoStack::canUndoChanged},
    {QT_TRANSLATE_NOOP("Form1", "Redo"), QT_TRANSLATE_NOOP("Form1", "Redo %1"),
     {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z}, &QUndoStack::redo, &QUndoStack::redoText,
     &QUndoStack::canRedo, &QUndoStack::redoTextChanged, &QUndoStack::canRedoChanged},
};

void AddStepEntry(QListWidget& list, const StepEntry& entry) {
    QUndoStack& history = ListHistory(list);
    auto* action = new QAction(&list);
    QList<QKeySequence> keys;
    for (const QKeyCombination combination : entry.keys) {
        if (combination != QKeyCombination()) keys << QKeySequence(combination);
    }
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WidgetShortcut);
    const auto name = [action, &entry](const QString& step) {
        action->setText(step.isEmpty() ? Tr(entry.alone) : Tr(entry.named).arg(step));
    };
    QObject::connect(&history, entry.step_changed, action, name);
    QObject::connect(&history, entry.can_changed, action, &QAction::setEnabled);
    QObject::connect(action, &QAction::triggered, &history, entry.take);
    name((history.*entry.step)());
    action->setEnabled((history.*entry.can)());
    list.addAction(action);
}

}  // namespace

void KeepListHistory(QListWidget& list) {
    new QUndoStack(&list);
    for (const StepEntry& entry : kStepEntries) AddStepEntry(list, entry);
    auto* separator = new QAction(&list);
    separator->setSeparator(true);
    list.addAction(separator);
}

QUndoStack& ListHistory(const QListWidget& list) {
    return *list.findChild<QUndoStack*>(QString(), Qt::FindDirectChildrenOnly);
}

void AddItems(QListWidget& list, const QStringList& items) {
    if (!items.isEmpty()) ListHistory(list).push(new AddCommand(list, items));
}

void RemoveItem(QListWidget& list, int row) { ListHistory(list).push(new RemoveCommand(list, row)); }

void MoveItem(QListWidget& list, int row, int target) {
    ListHistory(list).push(new MoveCommand(list, row, target));
}

void RenameItem(QListWidget& list, int row, const QString& text) {
    ListHistory(list).push(new RenameCommand(list, row, text));
}

}  // namespace kestavon
