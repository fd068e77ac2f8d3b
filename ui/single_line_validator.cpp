#include "single_line_validator.h"

#include <QString>

namespace kestavon {

namespace {

bool IsLineBreak(QChar character) {
    return character == QLatin1Char('\r') || character == QLatin1Char('\n');
}

}  // namespace

QValidator::State SingleLineValidator::validate(QString& input, int& pos) const {
    qsizetype first_break = 0;
    while (first_break < input.size() && !IsLineBreak(input.at(first_break))) {
        ++first_break;
    }
    if (first_break == input.size()) {
        return Acceptable;
    }
    // The box held no break before this edit, so every break came with the
    // text just inserted, which ends at the cursor.
    if (pos > first_break) {
        input.remove(first_break, pos - first_break);
    }
    input.removeIf(IsLineBreak);
    pos = static_cast<int>(first_break);
    return Acceptable;
}

}  // namespace kestavon
