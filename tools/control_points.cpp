// Prints the size of the client area of the main window ("Form1 5655 4830")
// and of the about box ("Form2 4230 1845"), and the middle of every control
// of the main window and of the about box, in
// twips from the top-left corner of the window's client area, one line each:
// "Text1 3547 1102", "Form2.Command1 2107 1507". The player-step
// scripts (player_steps.sh) build it and click these points, so they take
// the positions from the windows' own tables rather than a copy of them.
//
//   c++ -std=c++17 -I ui tools/control_points.cpp -o control_points

#include "form1_controls.h"
#include "form2_controls.h"

#include <cstdio>

namespace {

using kestavon::ControlSpec;
using kestavon::Form1Control;

void PrintForm1Controls() {
    for (const ControlSpec& row : kestavon::kForm1Controls) {
        int left = row.left + row.width / 2;
        int top = row.top + row.height / 2;
        // A control inside a panel stands relative to the panel.
        for (const char* container = row.container; container;
             container = Form1Control(container).container) {
            left += Form1Control(container).left;
            top += Form1Control(container).top;
        }
        std::printf("%s %d %d\n", row.name, left, top);
    }
}

void PrintForm2Controls() {
    std::printf("Form2 %d %d\n", kestavon::kForm2ClientWidth, kestavon::kForm2ClientHeight);
    for (const kestavon::Form2ControlSpec& row : kestavon::kForm2Controls) {
        std::printf("Form2.%s %d %d\n", row.name, row.left + row.width / 2,
                    row.top + row.height / 2);
    }
}

}  // namespace

int main() {
    std::printf("Form1 %d %d\n", kestavon::kForm1ClientWidth, kestavon::kForm1ClientHeight);
    PrintForm1Controls();
    PrintForm2Controls();
    return 0;
}
