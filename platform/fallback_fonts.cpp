#include "fallback_fonts.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace kestavon {

namespace {

const QString kTahoma = QStringLiteral("Tahoma");

// Where Debian's fonts-wine puts its Tahoma, regular and bold.
const char* const kFallbackFolder = "/usr/share/wine/fonts";
const char* const kFallbackFiles[] = {"tahoma.ttf", "tahomabd.ttf"};

}  // namespace

bool EnsureTahoma() {
    if (QFontDatabase::hasFamily(kTahoma)) {
        return true;
    }
    const QDir folder(QString::fromLatin1(kFallbackFolder));
    for (const char* file : kFallbackFiles) {
        const QString path = folder.filePath(QString::fromLatin1(file));
        if (QFileInfo::exists(path)) {
            QFontDatabase::addApplicationFont(path);
        }
    }
    return QFontDatabase::hasFamily(kTahoma);
}

}  // namespace kestavon
