// Keeps a single-line box free of line breaks. Whatever puts text into the
// box (typing, pasting, dropping, setText), the text from the first CR or LF
// up to the cursor is dropped: a pasted block keeps its first line, and a
// CR LF cut in half by the box's length limit leaves no CR behind.
#pragma once

#include <QValidator>

namespace kestavon {

class SingleLineValidator final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override;
};

}  // namespace kestavon
