#include "fallback_fonts.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QString>

namespace kestavon {

namespace {

const QString kTahoma = QStringLiteral("Tahoma");

// Where Debian's fonts-wine puts its Tahoma.
const char* const kFallbackFolder = "/usr/share/wine/fonts";
const char* const kRegularFile = "tahoma.ttf";
const char* const kBoldFile = "tahomabd.ttf";

void AddFont(const QDir& folder, const char* file) {
    const QString path = folder.filePath(QString::fromLatin1(file));
    if (QFileInfo::exists(path)) {
        QFontDatabase::addApplicationFont(path);
    }
}

}  // namespace

bool EnsureTahoma(bool at_design_scale) {
    if (QFontDatabase::hasFamily(kTahoma)) {
        return true;
    }
    const QDir folder(QString::fromLatin1(kFallbackFolder));
    AddFont(folder, kRegularFile);
    // The stand-in's bold is bold only in its bitmaps, which serve the design
    // scale alone; its bold outlines are as thin as the regular ones. At any
    // other scale bold text is drawn from the regular outlines, which the
    // font engine thickens when no bold face is at hand.
    if (at_design_scale) {
        AddFont(folder, kBoldFile);
    }
    return QFontDatabase::hasFamily(kTahoma);
}

}  // namespace kestavon
