// The history of the edits made to a list of Form1, which the list's Undo
// and Redo walk: adding items (Add to List, Add Mission Files, a drop),
// removing, moving and renaming one. Every edit of a list's items goes
// through here, so that each can be undone; filling a list from a campaign
// file or a draft is no edit, and starts a fresh history instead
// (unwritten_changes.h).
#pragma once

#include <QString>
#include <QStringList>

class QListWidget;
class QUndoStack;

namespace kestavon {

// Gives `list` a history of its own, with Undo and Redo in its context menu
// and on its keys: Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo. The entries
// name the edit they undo or redo: "Undo Remove 'm07.mis'".
void KeepListHistory(QListWidget& list);

// The history KeepListHistory gave `list`.
QUndoStack& ListHistory(const QListWidget& list);

// Each edit is made at once and kept in the list's history as one step.
void AddItems(QListWidget& list, const QStringList& items);
void RemoveItem(QListWidget& list, int row);
void MoveItem(QListWidget& list, int row, int target);
void RenameItem(QListWidget& list, int row, const QString& text);

}  // namespace kestavon
