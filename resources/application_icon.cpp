#include "application_icon.h"

#include <QPixmap>

namespace kestavon {

namespace {

// The images as XPM, rendered from the same picture as the PNG images and
// the Windows icon file (render_application_icon.sh). Qt reads XPM itself:
// the window shows its icon without loading an image decoder library.
#include "application_icon_16.xpm"
#include "application_icon_32.xpm"
#include "application_icon_48.xpm"

}  // namespace

QImage ApplicationIconImage(int size) {
    switch (size) {
        case 16:
            return QImage(application_icon_16);
        case 32:
            return QImage(application_icon_32);
        case 48:
            return QImage(application_icon_48);
        default:
            return QImage();
    }
}

QIcon ApplicationIcon() {
    QIcon icon;
    for (const int size : kApplicationIconSizes) {
        icon.addPixmap(QPixmap::fromImage(ApplicationIconImage(size)));
    }
    return icon;
}

}  // namespace kestavon
