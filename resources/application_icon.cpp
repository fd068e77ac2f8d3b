#include "application_icon.h"

#include <QSize>

namespace kestavon {

QString ApplicationIconImagePath(int size) {
    return QStringLiteral(":/icons/application_icon_%1.png").arg(size);
}

QIcon ApplicationIcon() {
    QIcon icon;
    for (const int size : kApplicationIconSizes) {
        icon.addFile(ApplicationIconImagePath(size), QSize(size, size));
    }
    return icon;
}

}  // namespace kestavon
