// The windows were drawn for 96 dots per inch, one device pixel to a pixel.
// Text is drawn differently there: crisp, from the font's hand-tuned bitmaps,
// which exist for that size only; at any other scale from its outlines.
#pragma once

namespace kestavon {

// Whether the primary screen shows the windows at their design scale: a
// 96-dpi font size and a device pixel ratio of 1. Call after the
// QGuiApplication exists.
bool AtDesignScale();

}  // namespace kestavon
