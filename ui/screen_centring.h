// Centring a window on its screen as it loads, by its outer frame: title
// bar, menu bar and borders included. The arithmetic is CentreOnScreen's.
#pragma once

class QWidget;

namespace kestavon {

// Call on a top-level window before it first shows, once its size is
// settled. A window manager tells the size of the frame it draws only once
// the window is on the screen; until then the frame counts as no wider than
// the window. When the real frame turns out different, the window is
// centred once more, as it first appears.
void CentreWindowOnScreen(QWidget& window);

}  // namespace kestavon
