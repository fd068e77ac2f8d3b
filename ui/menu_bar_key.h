// F10 moves to the menu bar, as on Windows: the first menu title is marked
// and the arrow keys, Return and the access keys work the menus from there,
// as after tapping Alt. A second F10 leaves the menu bar again.
#pragma once

class QWidget;

namespace kestavon {

void MoveToMenuBarOnF10(QWidget& window);

}  // namespace kestavon
