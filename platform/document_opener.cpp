#include "document_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace kestavon {

void OpenWithDesktop(const QString& path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace kestavon
