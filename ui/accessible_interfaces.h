// What screen readers are told of the windows beyond what Qt tells them by
// itself: a combo box is called by its name, where Qt on Linux calls it by
// the text it holds, and a drop-down list's choice is its text; the chosen
// item is the selected one of its list; and the about box is a dialog, not
// a plain window.
#pragma once

class QComboBox;

namespace kestavon {

// Call once, after the QApplication exists.
void InstallAccessibleInterfaces();

// Keeps the chosen item of `combo` the selected one of its drop-down list,
// also while the list is closed, where a screen reader looks for the choice
// among the items; Qt marks it only when the list opens, and leaves the item
// last pointed at marked when it closes.
void MarkChoiceInDropDownList(QComboBox& combo);

}  // namespace kestavon
