// The controls of the main window Form1, one row each, with the figures the
// window is built from. Positions and sizes are in twips; a control inside a
// panel is placed relative to the panel's top-left corner. The captions are
// the English ones, marked for the translations and translated where the
// window applies them.
#pragma once

#include "translation_mark.h"

#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string_view>

namespace kestavon {

enum class ControlKind {
    CommandButton,
    Frame,           // a panel: captioned frame holding other controls
    Label,
    TextBox,         // single-line
    EditableCombo,   // drop-down whose edit field takes any text
    DropDownList,    // drop-down that only offers its items
    ListBox,         // single selection, not sorted
};

enum class BackColour { Default, PaleYellow, White };

struct ItemList {
    const char* const* items;
    std::size_t count;
};

struct ControlSpec {
    const char* name;
    ControlKind kind;
    const char* container;  // nullptr: the window's client area
    const char* caption;    // nullptr: no caption
    int left;
    int top;
    int width;
    int height;
    bool bold;
    BackColour back_colour;
    int max_length;  // 0: no limit
    bool centred;    // text centred in the box
    bool visible;    // the control's own visibility when the window opens
    int tab_index;
    ItemList items;
};

// Client area of Form1, below the menu bar, in twips.
inline constexpr int kForm1ClientWidth = 5655;
inline constexpr int kForm1ClientHeight = 4830;

inline constexpr char kForm1Caption[] = "Kestavon 2000";

inline constexpr const char* kAircraftItems[] = {
    "B17g",   "B24j",      "B25j",      "Bf109e",      "Bf109g",        "Bf110",   "C47",
    "Do17z2", "Fw190a",    "He111h",    "Hurricane_I", "Ju87a",         "Ju88a",   "P38",
    "P47d",   "P51d",      "sopcamel",  "Spitfire_MkI", "Spitfire_MkIX", "Tempest", "V1",
};
inline constexpr const char* kSkillItems[] = {"1", "2", "3"};

inline constexpr ItemList kNoItems{nullptr, 0};

namespace form1_controls_table {

using K = ControlKind;
using C = BackColour;

// Containers come before the controls they hold.
inline constexpr ControlSpec kRows[] = {
    // name       kind              container  caption                   left  top   width height bold   back           max centred visible tab
    {"Command3", K::CommandButton, nullptr, QT_TRANSLATE_NOOP("Form1", "Show Player Variables"), 120, 120, 1935, 375, false, C::Default, 0, false, true, 26, kNoItems},
    {"Command7", K::CommandButton, nullptr, QT_TRANSLATE_NOOP("Form1", "Hide Player Variables"), 120, 120, 1935, 375, false, C::Default, 0, false, false, 29, kNoItems},
    {"Command4", K::CommandButton, nullptr, QT_TRANSLATE_NOOP("Form1", "Show Campaign Missions"), 2160, 120, 1935, 375, false, C::Default, 0, false, true, 27, kNoItems},
    {"Command8", K::CommandButton, nullptr, QT_TRANSLATE_NOOP("Form1", "Hide Campaign Missions"), 2160, 120, 1935, 375, false, C::Default, 0, false, false, 30, kNoItems},
    {"Frame1", K::Frame, nullptr, QT_TRANSLATE_NOOP("Form1", "General Variables"), 120, 600, 5415, 3015, true, C::Default, 0, false, true, 0, kNoItems},
    {"Label1", K::Label, "Frame1", QT_TRANSLATE_NOOP("Form1", "Campaign Name:"), 120, 360, 1335, 255, false, C::Default, 0, false, true, 15, kNoItems},
    {"Text1", K::TextBox, "Frame1", nullptr, 1560, 360, 3735, 285, true, C::PaleYellow, 30, false, true, 1, kNoItems},
    {"Label13", K::Label, "Frame1", QT_TRANSLATE_NOOP("Form1", "Next Campaign:"), 120, 720, 1575, 255, false, C::Default, 0, false, true, 21, kNoItems},
    {"Text4", K::TextBox, "Frame1", nullptr, 1560, 720, 3735, 285, true, C::PaleYellow, 0, false, true, 2, kNoItems},
    {"Label2", K::Label, "Frame1", QT_TRANSLATE_NOOP("Form1", "Allegiance:"), 120, 1080, 1335, 255, false, C::Default, 0, false, true, 16, kNoItems},
    {"Text3", K::TextBox, "Frame1", nullptr, 1560, 1080, 615, 285, true, C::PaleYellow, 1, true, true, 3, kNoItems},
    {"Frame2", K::Frame, nullptr, QT_TRANSLATE_NOOP("Form1", "Campaign Missions"), 120, 600, 5415, 3015, true, C::Default, 0, false, false, 17, kNoItems},
    {"Label3", K::Label, "Frame2", QT_TRANSLATE_NOOP("Form1", "Mission Filename:"), 120, 360, 1455, 255, false, C::Default, 0, false, true, 18, kNoItems},
    {"Text2", K::TextBox, "Frame2", nullptr, 1560, 360, 2055, 285, true, C::PaleYellow, 15, false, true, 8, kNoItems},
    {"Command2", K::CommandButton, "Frame2", QT_TRANSLATE_NOOP("Form1", "Add to List"), 3720, 360, 1575, 375, false, C::Default, 0, false, true, 12, kNoItems},
    {"List1", K::ListBox, "Frame2", nullptr, 120, 840, 5175, 2010, true, C::PaleYellow, 0, false, true, 9, kNoItems},
    {"Frame3", K::Frame, nullptr, QT_TRANSLATE_NOOP("Form1", "Player Variables"), 120, 600, 5415, 3015, true, C::Default, 0, false, false, 22, kNoItems},
    {"Label10", K::Label, "Frame3", QT_TRANSLATE_NOOP("Form1", "Player Aircraft:"), 120, 360, 1215, 255, false, C::Default, 0, false, true, 23, kNoItems},
    {"Combo1", K::EditableCombo, "Frame3", nullptr, 1440, 360, 2415, 315, true, C::PaleYellow, 0, false, true, 4, {kAircraftItems, std::size(kAircraftItems)}},
    {"Label16", K::Label, "Frame3", QT_TRANSLATE_NOOP("Form1", "Skill:"), 120, 720, 375, 255, false, C::Default, 0, false, true, 24, kNoItems},
    {"Combo2", K::DropDownList, "Frame3", nullptr, 1440, 720, 735, 315, true, C::PaleYellow, 0, false, true, 5, {kSkillItems, std::size(kSkillItems)}},
    {"Label17", K::Label, "Frame3", QT_TRANSLATE_NOOP("Form1", "Player Name:"), 120, 1200, 1095, 255, false, C::Default, 0, false, true, 25, kNoItems},
    {"Text5", K::TextBox, "Frame3", nullptr, 1440, 1200, 2175, 285, true, C::PaleYellow, 0, false, true, 6, kNoItems},
    {"Command6", K::CommandButton, "Frame3", QT_TRANSLATE_NOOP("Form1", "Add to List"), 3720, 1200, 1575, 375, false, C::Default, 0, false, true, 28, kNoItems},
    {"List2", K::ListBox, "Frame3", nullptr, 120, 1680, 5175, 1230, true, C::PaleYellow, 0, false, true, 7, kNoItems},
    {"Label8", K::Label, nullptr, QT_TRANSLATE_NOOP("Form1", "Save As:"), 120, 3840, 855, 255, false, C::Default, 0, false, true, 19, kNoItems},
    {"Text50", K::TextBox, nullptr, nullptr, 1080, 3840, 2535, 285, true, C::White, 15, false, true, 10, kNoItems},
    {"Label9", K::Label, nullptr, QT_TRANSLATE_NOOP("Form1", "Your Name:"), 120, 4200, 1335, 255, false, C::Default, 0, false, true, 20, kNoItems},
    {"Text51", K::TextBox, nullptr, nullptr, 1080, 4200, 2535, 285, true, C::White, 0, false, true, 11, kNoItems},
    {"Command1", K::CommandButton, nullptr, QT_TRANSLATE_NOOP("Form1", "Generate Campaign"), 3840, 3840, 1695, 375, false, C::White, 0, false, true, 13, kNoItems},
    {"Command5", K::CommandButton, nullptr, QT_TRANSLATE_NOOP("Form1", "Exit Kestavon"), 3840, 4320, 1695, 375, false, C::Default, 0, false, true, 14, kNoItems},
};

}  // namespace form1_controls_table

inline constexpr const auto& kForm1Controls = form1_controls_table::kRows;

// The row of the control of that name. Used in a constant, a name the table
// lacks stops the build.
constexpr const ControlSpec& Form1Control(std::string_view name) {
    for (const ControlSpec& row : kForm1Controls) {
        if (name == row.name) {
            return row;
        }
    }
    throw std::invalid_argument("Form1 has no control of that name");
}

}  // namespace kestavon
