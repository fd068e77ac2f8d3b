// A folder as a menu entry shows it: a long one by its two ends, and an "&"
// in it shown as it is, not taken for the entry's access key.
#pragma once

#include <QString>

namespace kestavon {

QString ShownFolder(const QString& folder);

}  // namespace kestavon
