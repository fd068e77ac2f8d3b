/*
 * Subtracts half the window from half the screen on each axis.
 */
#include "window_centring.h"

namespace kestavon {

WindowPosition CentreOnScreen(double screen_width, double screen_height,
                              double window_width, double window_height) {
    WindowPosition position{};
    // Height 15360 with a window of 3000: 7680 - 1500 = 6180.
    position.top = static_cast<float>(screen_height / 2 - window_height / 2);
    position.left = static_cast<float>(screen_width / 2 - window_width / 2);
    return position;
}

}  // namespace kestavon
