// The one font of the windows: Tahoma 8.25 point, regular or bold.
#pragma once

#include <QFont>

namespace kestavon {

inline constexpr char kWindowFontFamily[] = "Tahoma";
inline constexpr double kWindowFontPointSize = 8.25;

// Weight is always set explicitly, so a regular control inside a bold panel
// stays regular instead of taking the panel's weight.
QFont WindowFont(bool bold);

}  // namespace kestavon
