#include "shown_folder.h"

#include <QChar>
#include <QLatin1Char>
#include <QLatin1String>

namespace kestavon {

namespace {

// A folder longer than this is shown by its two ends.
constexpr int kShownFolderLength = 60;

}  // namespace

QString ShownFolder(const QString& folder) {
    QString shown = folder;
    if (shown.size() > kShownFolderLength) {
        const int end = kShownFolderLength / 2;
        shown = shown.left(kShownFolderLength - end - 1) + QChar(0x2026) + shown.right(end);
    }
    return shown.replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace kestavon
