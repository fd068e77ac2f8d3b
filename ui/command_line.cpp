#include "command_line.h"

#ifndef Q_OS_WIN
#include "code_page_list.h"
#include "system_code_page_choice.h"
#endif

namespace kestavon {
namespace {

const QString kCodePageOption = QStringLiteral("--code-page");

QString HelpText() {
#ifdef Q_OS_WIN
    QString text = QStringLiteral("Usage: kestavon [CAMPAIGN.cmg]\n");
#else
    QString text = QStringLiteral("Usage: kestavon [--code-page NUMBER] [CAMPAIGN.cmg]\n");
#endif
    text += QStringLiteral(
        "Writes a campaign file for the simulator from the values entered in its window.\n"
        "\n"
        "  CAMPAIGN.cmg         open this campaign file at start\n");
#ifndef Q_OS_WIN
    text += QStringLiteral("  --code-page NUMBER   store the campaign's text in this Windows code page:\n"
                           "                       %1. Without it the code page\n"
                           "                       follows the locale (LC_ALL, LC_CTYPE or LANG) as Wine\n"
                           "                       picks it: 1251 for Russian, 1250 for Polish, 1252 for\n"
                           "                       English and most Western European languages.\n")
                .arg(QString::fromStdString(SingleByteCodePagesInWords("or", true)));
#endif
    text += QStringLiteral("  -h, --help           show this text\n");
    return text;
}

// The reason `value` cannot be the code page, or nothing when it can.
QString CodePageRefusal(const QString& value, int& code_page) {
#ifdef Q_OS_WIN
    Q_UNUSED(value);
    Q_UNUSED(code_page);
    return QStringLiteral(
        "On Windows, Kestavon stores text in the code page Windows is set to; --code-page is for "
        "other systems.");
#else
    const QString offered = QStringLiteral("Kestavon writes the code pages %1.")
                                .arg(QString::fromStdString(SingleByteCodePagesInWords("and", false)));
    bool number = false;
    code_page = value.toInt(&number);
    if (!number || code_page <= 0) {
        return QStringLiteral("\"%1\" is not a code page number. ").arg(value) + offered;
    }
    if (IsMultiByteCodePage(code_page)) {
        return QStringLiteral("Kestavon cannot write code page %1, which stores characters in two bytes. ")
                   .arg(code_page) +
               offered;
    }
    if (!IsOfferedCodePage(code_page)) {
        return QStringLiteral("Kestavon cannot write code page %1. ").arg(code_page) + offered;
    }
    return {};
#endif
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
    CommandLine command_line;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QStringLiteral("--help") || argument == QStringLiteral("-h")) {
            command_line.help = HelpText();
            return command_line;
        }
        if (argument == kCodePageOption || argument.startsWith(kCodePageOption + QLatin1Char('='))) {
            QString value = argument.mid(kCodePageOption.size() + 1);
            if (argument == kCodePageOption) {
                if (i + 1 == arguments.size()) {
                    command_line.error = QStringLiteral(
                        "--code-page needs the number of a code page, for example --code-page 1251.");
                    return command_line;
                }
                value = arguments.at(++i);
            }
            command_line.error = CodePageRefusal(value, command_line.code_page);
            if (!command_line.error.isEmpty()) return command_line;
        } else if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            command_line.error = QStringLiteral("Kestavon has no option %1; kestavon --help lists "
                                                "its options.")
                                     .arg(argument);
            return command_line;
        } else {
            command_line.campaigns.append(argument);
        }
    }
    return command_line;
}

void UseCodePageOf(const CommandLine& command_line) {
#ifdef Q_OS_WIN
    Q_UNUSED(command_line);
#else
    if (command_line.code_page != 0) {
        UseSystemCodePage(command_line.code_page);
    } else {
        UseLocaleCodePage(EnvironmentLocale());
    }
#endif
}

}  // namespace kestavon
