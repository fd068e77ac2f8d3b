#include "fallback_fonts.h"

#include "outline_font.h"

#include <QByteArray>
#include <QFile>
#include <QFontDatabase>
#include <QString>

#include <string>

namespace kestavon {

namespace {

const QString kTahoma = QStringLiteral("Tahoma");

// Where Debian's fonts-wine puts its Tahoma.
const char* const kStandInFile = "/usr/share/wine/fonts/tahoma.ttf";

}  // namespace

bool EnsureTahoma() {
    if (QFontDatabase::hasFamily(kTahoma)) {
        return true;
    }
    QFile file(QString::fromLatin1(kStandInFile));
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray bytes = file.readAll();
    const std::optional<std::string> outlines =
        OutlinesOnly(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    QFontDatabase::addApplicationFontFromData(
        outlines ? QByteArray(outlines->data(), static_cast<qsizetype>(outlines->size())) : bytes);
    return QFontDatabase::hasFamily(kTahoma);
}

}  // namespace kestavon
