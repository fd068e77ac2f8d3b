/*
 * Turns a read command line into at most one answer and an exit status, or into nothing when it
 * holds neither help nor an error; if both were set, the help would win.
 */
#include "command_line_answer.h"

#include <QString>

#include <cstdlib>

namespace kestavon {

std::optional<int> AnswerCommandLine(const CommandLine& command_line, AnswerPlace place,
                                     const ShowMessageBox& show, std::FILE* out, std::FILE* err) {
    const bool help = !command_line.help.isEmpty();
    if (!help && command_line.error.isEmpty()) {
        return std::nullopt;
    }
    // The help ends its last line, as a terminal wants; a refusal is one
    // sentence.
    QString text = help ? command_line.help : command_line.error;
    if (place == AnswerPlace::MessageBox) {
        if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
        show(text.toStdString(), help ? MessageStyle::Information : MessageStyle::Stop);
    } else {
        if (!text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
        // fputs() does not interpret the text, so a percent sign in an argument that a refusal
        // quotes is printed unchanged.
        std::fputs(text.toLocal8Bit().constData(), help ? out : err);
    }
    return help ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace kestavon
