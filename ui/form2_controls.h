// The about box Form2 and its controls, with the figures it is built from.
// Positions and sizes are in twips, relative to the client area.
#pragma once

#include "translation_mark.h"

namespace kestavon {

enum class Form2ControlKind {
    Image,          // the program's icon in a single-line border
    Label,          // left-aligned, fixed size, no border
    CommandButton,
};

struct Form2ControlSpec {
    const char* name;
    Form2ControlKind kind;
    const char* caption;  // nullptr: the image, or a label filled when the box loads
    int left;
    int top;
    int width;
    int height;
    bool bold;
};

// English, translated in the Form2 context where the box applies them.
inline constexpr char kForm2Caption[] = QT_TRANSLATE_NOOP("Form2", "About Kestavon...");

// Client area, below the title bar, in twips.
inline constexpr int kForm2ClientWidth = 4230;
inline constexpr int kForm2ClientHeight = 1845;

// The icon is shown at the standard icon size of the desktop.
inline constexpr int kForm2ImagePixels = 32;

// OK is the only control that takes the focus, so it holds it.
inline constexpr Form2ControlSpec kForm2Controls[] = {
    // name     kind                           caption          left  top   width height bold
    {"Image1",   Form2ControlKind::Image,         nullptr,          120,  120,  540,  540, false},
    {"Label1",   Form2ControlKind::Label,         "Kestavon 2000",  840,  120, 3135,  255, true},
    {"Label2",   Form2ControlKind::Label,         nullptr,          840,  360, 3135,  255, false},
    {"Label3",   Form2ControlKind::Label,         nullptr,          840,  600, 3135,  255, false},
    {"Command1", Form2ControlKind::CommandButton, QT_TRANSLATE_NOOP("Form2", "OK"), 1560, 1320, 1095,  375, false},
};

}  // namespace kestavon
