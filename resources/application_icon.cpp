#include "application_icon.h"

#include <QImageReader>
#include <QPixmap>

namespace kestavon {

QString ApplicationIconImagePath(int size) {
    return QStringLiteral(":/icons/application_icon_%1.png").arg(size);
}

QIcon ApplicationIcon() {
    QIcon icon;
    for (const int size : kApplicationIconSizes) {
        // Read as PNG outright: guessing the format would load every
        // image-format plug-in at start-up.
        QImageReader reader(ApplicationIconImagePath(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

}  // namespace kestavon
