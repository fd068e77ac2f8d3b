// Correcting a list of Form1 after its items were added: Delete removes the
// selected item, Ctrl+Up and Ctrl+Down move it one place, F2 or a double
// click edits it in place, and the context menu offers the same as Remove,
// Move Up and Move Down. Adding items stays with the list's "Add to List"
// button. Each edit can be undone and redone (list_history.h).
#pragma once

class QLineEdit;
class QListWidget;

namespace kestavon {

// Makes `list` editable by the rules of `box`, the box its items are typed
// into: an edit is one line and at most the box's length limit; an edit to
// an empty text is undone, removing nothing.
void MakeListEditable(QListWidget& list, const QLineEdit& box);

}  // namespace kestavon
