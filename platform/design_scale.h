// The windows were drawn for 96 dots per inch, one device pixel to a pixel.
// On Windows text is drawn differently there: crisp, as Windows' Tahoma is
// hand-tuned for that size only; at any other scale smoothed.
#pragma once

namespace kestavon {

// Whether the primary screen shows the windows at their design scale: a
// 96-dpi font size and a device pixel ratio of 1. Call after the
// QGuiApplication exists.
bool AtDesignScale();

}  // namespace kestavon
