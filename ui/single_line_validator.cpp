#include "single_line_validator.h"

#include <QRegularExpression>
#include <QString>

namespace kestavon {

QValidator::State SingleLineValidator::validate(QString& input, int& pos) const {
    static const QRegularExpression kLineBreak(QStringLiteral("[\r\n]"));
    const qsizetype first_break = input.indexOf(kLineBreak);
    if (first_break < 0) {
        return Acceptable;
    }
    // The box held no break before this edit, so every break came with the
    // text just inserted, which ends at the cursor.
    if (pos > first_break) {
        input.remove(first_break, pos - first_break);
    }
    input.remove(kLineBreak);
    pos = static_cast<int>(first_break);
    return Acceptable;
}

}  // namespace kestavon
