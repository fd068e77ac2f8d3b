// Where a window goes so that it stands in the middle of the screen.
#pragma once

namespace kestavon {

struct WindowPosition {
    float top;
    float left;
};

// All four sizes in twips; the window's sizes are its outer frame, title bar
// and borders included. Top = screen height / 2 - window height / 2 and Left
// likewise, each half taken in floating point; nothing is rounded or clamped,
// so a window larger than the screen gets a negative position and overhangs
// it equally on both sides.
WindowPosition CentreOnScreen(double screen_width, double screen_height,
                              double window_width, double window_height);

}  // namespace kestavon
