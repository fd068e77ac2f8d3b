// The program's own icon, compiled into the program: the same 16, 32 and 48
// pixel images that the Windows executable carries in application_icon.ico.
// Both windows show it in their title bar, and the about box shows it as its
// picture.
#pragma once

#include <QIcon>
#include <QImage>

namespace kestavon {

// The sizes, in pixels, of the square images the icon is made of.
inline constexpr int kApplicationIconSizes[] = {16, 32, 48};

// The image of one of those sizes.
QImage ApplicationIconImage(int size);

// The icon with all its images, so the toolkit picks the one that fits.
QIcon ApplicationIcon();

}  // namespace kestavon
