// The binding of each value of a CampaignEntry to the control of Form1 that
// holds it: one table, walked by everything that crosses between the entry
// and the window. Generate Campaign reads the entry through it; opening a
// campaign file fills the controls through it and names the values it cuts;
// the controls take their names for screen readers from it; the two lists
// take their Add to List buttons and editing rules from it.
//
// Each row binds one value of the campaign core's field table
// (campaign_fields.h) to its controls in form1_controls.h. Adding a value to
// the campaign is one row there, its control here, and one row here. A row
// names its controls; their kinds, label words and length limits come from
// the control table, and a name it lacks, a control of the wrong kind, or a
// label or limit other than the core's row gives, stops the build.
#pragma once

#include "campaign_entry.h"
#include "campaign_fields.h"
#include "form1_controls.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kestavon {

struct EntryField {
    // The member of the entry: one text, or a list of texts (the other is
    // null).
    std::string CampaignEntry::*text;
    std::vector<std::string> CampaignEntry::*items;

    // The control that holds it: a text box or combo box for a text, a list
    // box for a list; and the kind of that control, which says how a value
    // that does not fit is told. A text box or an editable combo box takes
    // the first `limit` characters of a longer value, with a warning that
    // names the field and the value; a drop-down list chooses nothing for a
    // value it does not offer, with a warning. An empty text is told by
    // Generate Campaign, which checks the values it needs.
    const char* control;
    ControlKind kind;

    // The words that name the field to the user and to screen readers: its
    // label's caption; a list has a name of its own.
    const char* label;

    // Characters a text, or an item of a list, may have; 0: no limit.
    int limit;

    // A list is built from a box beside it, whose label names each item and
    // whose limit is that of the items, with an Add to List button that warns
    // when the box is empty. Null for a text.
    const char* item_box;
    const char* item_label;
    const char* add_button;
    const char* empty_warning;
};

namespace entry_fields_table {

constexpr const ControlSpec& OfKind(const char* name, ControlKind kind) {
    const ControlSpec& row = Form1Control(name);
    if (row.kind != kind) {
        throw std::invalid_argument("the control is not of the kind its field needs");
    }
    return row;
}

// The label's caption, which must be the words the core names the value by.
constexpr const char* LabelOf(const CampaignFieldRow& field, const char* label) {
    const char* caption = OfKind(label, ControlKind::Label).caption;
    if (std::string_view(caption) != field.label) {
        throw std::invalid_argument("the label does not read as the campaign field's label");
    }
    return caption;
}

// The box's limit, which must be the core's.
constexpr int LimitOf(const CampaignFieldRow& field, const ControlSpec& box) {
    if (static_cast<std::size_t>(box.max_length) != field.limit) {
        throw std::invalid_argument("the box does not take the campaign field's limit");
    }
    return box.max_length;
}

constexpr EntryField Text(CampaignField value, const char* control, const char* label) {
    const CampaignFieldRow& field = FieldRow(value);
    const ControlSpec& row = Form1Control(control);
    if (row.kind != ControlKind::TextBox && row.kind != ControlKind::EditableCombo &&
        row.kind != ControlKind::DropDownList) {
        throw std::invalid_argument("a text is held by a text box or a combo box");
    }
    if (!field.text) throw std::invalid_argument("the campaign field is a list");
    return {field.text, nullptr, row.name, row.kind, LabelOf(field, label),
            LimitOf(field, row), nullptr, nullptr, nullptr, nullptr};
}

constexpr EntryField List(CampaignField value, const char* list, const char* name,
                          const char* item_box, const char* item_label, const char* add_button,
                          const char* empty_warning) {
    const CampaignFieldRow& field = FieldRow(value);
    const ControlSpec& box = OfKind(item_box, ControlKind::TextBox);
    if (!field.items) throw std::invalid_argument("the campaign field is a text");
    return {nullptr,
            field.items,
            OfKind(list, ControlKind::ListBox).name,
            ControlKind::ListBox,
            name,
            LimitOf(field, box),
            box.name,
            LabelOf(field, item_label),
            OfKind(add_button, ControlKind::CommandButton).name,
            empty_warning};
}

// In the order the Tab key visits them. A list's name and warning are
// English, translated in the Form1 context where they are used.
inline constexpr EntryField kRows[] = {
    Text(CampaignField::CampaignName, "Text1", "Label1"),
    Text(CampaignField::NextCampaign, "Text4", "Label13"),
    Text(CampaignField::Allegiance, "Text3", "Label2"),
    Text(CampaignField::Aircraft, "Combo1", "Label10"),
    Text(CampaignField::Skill, "Combo2", "Label16"),
    List(CampaignField::PilotNames, "List2", QT_TRANSLATE_NOOP("Form1", "Pilot list"), "Text5", "Label17", "Command6",
         QT_TRANSLATE_NOOP("Form1", "You must enter a player name!")),
    List(CampaignField::MissionFiles, "List1", QT_TRANSLATE_NOOP("Form1", "Mission list"), "Text2", "Label3", "Command2",
         QT_TRANSLATE_NOOP("Form1", "You must enter a mission filename!")),
    Text(CampaignField::SaveAs, "Text50", "Label8"),
    Text(CampaignField::Owner, "Text51", "Label9"),
};

}  // namespace entry_fields_table

inline constexpr const auto& kEntryFields = entry_fields_table::kRows;

}  // namespace kestavon
