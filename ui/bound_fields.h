// The controls of Form1 that hold the values of a CampaignEntry, found once,
// when the window is built, by the binding table (entry_fields.h), each by
// its own type; and their names for screen readers, from the same table.
#pragma once

#include "entry_fields.h"

#include <functional>
#include <vector>

class QComboBox;
class QObject;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace kestavon {

// One row of the table with its controls; those the row's kind does not use
// are null.
struct BoundField {
    const EntryField* field;
    QLineEdit* text_box;  // a text in a text box
    QComboBox* combo;     // a text in a combo box
    QListWidget* list;    // a list, with the box its items are typed into
    QLineEdit* item_box;  // and its Add to List button
    QPushButton* add_button;
};

using BoundFields = std::vector<BoundField>;

// Finds the controls of every row among the children of `window`; throws
// std::logic_error naming a control that is missing or of another kind.
BoundFields BindEntryFields(const QWidget& window);

// The controls bound to the entry's list `items` or text `text`
// (&CampaignEntry::mission_files); throws std::logic_error when none is.
const BoundField& BoundTo(const BoundFields& fields, std::vector<std::string> CampaignEntry::*items);
const BoundField& BoundTo(const BoundFields& fields, std::string CampaignEntry::*text);

// Calls `changed`, in `context`, whenever a value of the entry changes in
// its control: a text typed or set, an item chosen, a list item added,
// removed, moved or edited.
void WhenValuesChange(const BoundFields& fields, QObject* context, const std::function<void()>& changed);

// Names each control by the words of its field, as the user sees them, so
// that a screen reader names a box by its label, and not by its panel's
// title or by the text it holds: "Campaign Name:", "Pilot list". The box of
// a list's items takes its own label, and a combo box's drop-down list and
// edit field the name of their box.
void NameForScreenReaders(const BoundFields& fields);

}  // namespace kestavon
