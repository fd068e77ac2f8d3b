// What the program sets up once, after the QApplication exists and before
// its first window: its name, maker and version, the widget style, the
// windows' font, and what screen readers are told of the windows.
#pragma once

namespace kestavon {

// The program's name, maker and version, by which its settings are found;
// all a run without windows (--check) needs.
void NameApplication();

// The "Windows" style draws a panel's caption on the frame line, as the
// program's panels have always looked; Tahoma is made available where the
// system lacks it and becomes the font of message boxes and menus too.
void ConfigureApplication();

}  // namespace kestavon
