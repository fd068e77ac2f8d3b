// Positions and sizes of the windows are kept in twips, 1440 to the inch.
// At 96 dots per inch that is 15 twips to a pixel; Qt's device-independent
// pixels keep that ratio on high-density screens too.
#pragma once

#include <QRect>

#include <cmath>
#include <initializer_list>

namespace kestavon {

inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) { return twips / kTwipsPerPixel; }
constexpr int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

// A position worked out in twips, possibly with a fraction, as the nearest
// whole pixel the toolkit can place a window at.
inline int TwipsToNearestPixel(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

// Whether every control of a window's table stands on whole pixels at 96
// dots per inch: left, top, width and height each a multiple of 15 twips.
template <typename Rows>
constexpr bool InWholePixels(const Rows& rows) {
    for (const auto& row : rows) {
        for (const int figure : {row.left, row.top, row.width, row.height}) {
            if (figure % kTwipsPerPixel != 0) {
                return false;
            }
        }
    }
    return true;
}

inline QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                 TwipsToPixels(height));
}

}  // namespace kestavon
