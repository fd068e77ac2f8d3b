// What screen readers are told of the windows beyond what Qt tells them by
// itself: a combo box is called by its name, where Qt on Linux calls it by
// the text it holds; and the about box is a dialog, not a plain
// window.
#pragma once

namespace kestavon {

// Call once, after the QApplication exists.
void InstallAccessibleInterfaces();

}  // namespace kestavon
