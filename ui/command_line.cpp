#include "command_line.h"

#include "language.h"

#include <QCoreApplication>

#ifndef Q_OS_WIN
#include "code_page_list.h"
#include "system_code_page_choice.h"
#endif

namespace kestavon {
namespace {

const QString kCodePageOption = QStringLiteral("--code-page");
const QString kLanguageOption = QStringLiteral("--language");
const QString kCheckOption = QStringLiteral("--check");
const QString kMissionsOption = QStringLiteral("--missions");
const QString kCampaignsOption = QStringLiteral("--campaigns");

// The value of `option` at `i`, as "--option VALUE" or "--option=VALUE",
// moving `i` past it; nothing, and `i` unmoved, when it is missing.
bool ReadValue(const QStringList& arguments, const QString& option, int& i, QString& value) {
    const QString& argument = arguments.at(i);
    // The caller has matched the option with Names(), so a longer argument has "=" right after it.
    // "--language=ru" skips 10 characters and the "=", giving "ru"; "--language=" gives an empty
    // value, which counts as present.
    if (argument != option) {
        value = argument.mid(option.size() + 1);
        return true;
    }
    if (i + 1 == arguments.size()) return false;
    // The next argument is taken whatever it looks like: "--language --help" reads "--help" as the
    // language.
    value = arguments.at(++i);
    return true;
}

// A text the player reads, in the language of the translators installed
// (see main.cpp: the answer to a command line is read in the player's
// language).
QString Tr(const char* english) { return QCoreApplication::translate("CommandLine", english); }

// The "=" is part of the test so that "--languages" is not taken for --language but ends as an
// unknown option.
bool Names(const QString& argument, const QString& option) {
    return argument == option || argument.startsWith(option + QLatin1Char('='));
}

QString HelpText() {
#ifdef Q_OS_WIN
    QString text = Tr(QT_TRANSLATE_NOOP("CommandLine", "Usage: kestavon [--language CODE] [--campaigns FOLDER] [CAMPAIGN.cmg]\n"));
#else
    QString text = Tr(QT_TRANSLATE_NOOP("CommandLine", "Usage: kestavon [--language CODE] [--campaigns FOLDER] [--code-page NUMBER] [CAMPAIGN.cmg]\n"));
#endif
    text += Tr(QT_TRANSLATE_NOOP("CommandLine", "       kestavon --check PATH... [--missions FOLDER]\n"));
    text += Tr(QT_TRANSLATE_NOOP("CommandLine",
        "Writes a campaign file for the simulator from the values entered in its window.\n"
        "\n"
        "  CAMPAIGN.cmg         open this campaign file at start\n"
        "  --language CODE      show the windows in this language: %1.\n"
        "                       Without it the windows follow the system's language,\n"
        "                       and are in English for any other.\n"))
                .arg(OfferedLanguagesInWords());
    text += Tr(QT_TRANSLATE_NOOP("CommandLine",
        "  --campaigns FOLDER   write campaign files into this folder and open them from it,\n"
        "                       for this run only; the folder is not remembered. Without\n"
        "                       it Kestavon uses the folder chosen with Main > Campaigns\n"
        "                       Folder..., else the Campaigns folder beside the program.\n"));
#ifndef Q_OS_WIN
    text += Tr(QT_TRANSLATE_NOOP("CommandLine", "  --code-page NUMBER   store the campaign's text in this Windows code page:\n"
                           "                       %1. Without it the code page\n"
                           "                       follows the locale (LC_ALL, LC_CTYPE or LANG) as Wine\n"
                           "                       picks it: 1251 for Russian, 1250 for Polish, 1252 for\n"
                           "                       English and most Western European languages.\n"))
                .arg(QString::fromStdString(SingleByteCodePagesInWords(Tr(QT_TRANSLATE_NOOP("CommandLine", "or")).toStdString(), true)));
#endif
    text += Tr(QT_TRANSLATE_NOOP("CommandLine",
        "  --check PATH...      check these campaign files, or every .cmg file in a\n"
        "                       folder, without opening the window: a line per\n"
        "                       problem, and the status 0 when there is none, 1 when\n"
        "                       there are, 2 when a file cannot be read\n"
        "  --missions FOLDER    with --check: the missions folder that mission names\n"
        "                       are checked against; without it, the one the window\n"
        "                       remembers\n"));
    text += Tr(QT_TRANSLATE_NOOP("CommandLine", "  -h, --help           show this text\n"));
    return text;
}

// The reason `value` cannot be the code page, or nothing when it can.
QString CodePageRefusal(const QString& value, int& code_page) {
#ifdef Q_OS_WIN
    Q_UNUSED(value);
    Q_UNUSED(code_page);
    return Tr(QT_TRANSLATE_NOOP("CommandLine",
        "On Windows, Kestavon stores text in the code page Windows is set to; --code-page is for "
        "other systems."));
#else
    // Built first because each refusal below ends with it.
    const QString offered = Tr(QT_TRANSLATE_NOOP("CommandLine", "Kestavon writes the code pages %1."))
                                .arg(QString::fromStdString(SingleByteCodePagesInWords(Tr(QT_TRANSLATE_NOOP("CommandLine", "and")).toStdString(), false)));
    bool number = false;
    // toInt() gives 0 with `number` false for text such as "cp1251" or a number too large for int.
    // Zero itself must be refused as well, since a code_page of 0 means that the option was not
    // given.
    code_page = value.toInt(&number);
    if (!number || code_page <= 0) {
        return Tr(QT_TRANSLATE_NOOP("CommandLine", "\"%1\" is not a code page number. ")).arg(value) + offered;
    }
    // Tested before the general check so that the player gets the more exact reason.
    if (IsMultiByteCodePage(code_page)) {
        return Tr(QT_TRANSLATE_NOOP("CommandLine", "Kestavon cannot write code page %1, which stores characters in two bytes. "))
                   .arg(code_page) +
               offered;
    }
    if (!IsOfferedCodePage(code_page)) {
        return Tr(QT_TRANSLATE_NOOP("CommandLine", "Kestavon cannot write code page %1. ")).arg(code_page) + offered;
    }
    return {};
#endif
}

// The language the command line names, wherever among the options it
// stands: the answer to any of them is given in it. A code not offered, or
// a missing one, names none; ReadCommandLine refuses it.
QString NamedLanguage(const QStringList& arguments) {
    QString language;
    for (int i = 1; i < arguments.size(); ++i) {
        QString value;
        if (Names(arguments.at(i), kLanguageOption) && ReadValue(arguments, kLanguageOption, i, value) &&
            IsOfferedLanguage(value)) {
            language = value;
        }
    }
    return language;
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
    CommandLine command_line;
    command_line.language = NamedLanguage(arguments);
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QStringLiteral("--help") || argument == QStringLiteral("-h")) {
            command_line.help = HelpText();
            return command_line;
        }
        if (Names(argument, kCodePageOption)) {
            QString value;
            if (!ReadValue(arguments, kCodePageOption, i, value)) {
                command_line.error = Tr(QT_TRANSLATE_NOOP("CommandLine",
                    "--code-page needs the number of a code page, for example --code-page 1251."));
                return command_line;
            }
            command_line.error = CodePageRefusal(value, command_line.code_page);
            if (!command_line.error.isEmpty()) return command_line;
        } else if (Names(argument, kLanguageOption)) {
            QString value;
            if (!ReadValue(arguments, kLanguageOption, i, value)) {
                command_line.error = Tr(QT_TRANSLATE_NOOP("CommandLine",
                    "--language needs the code of a language, for example --language ru."));
                return command_line;
            }
            if (!IsOfferedLanguage(value)) {
                command_line.error = Tr(QT_TRANSLATE_NOOP("CommandLine", "Kestavon has no translation into \"%1\". Its windows "
                                                    "speak the languages %2."))
                                         .arg(value, OfferedLanguagesInWords());
                return command_line;
            }
        } else if (argument == kCheckOption) {
            command_line.check = true;
        } else if (Names(argument, kMissionsOption)) {
            if (!ReadValue(arguments, kMissionsOption, i, command_line.missions) || command_line.missions.isEmpty()) {
                command_line.error = Tr(QT_TRANSLATE_NOOP("CommandLine",
                    "--missions needs the missions folder, for example --missions Missions."));
                return command_line;
            }
        } else if (Names(argument, kCampaignsOption)) {
            if (!ReadValue(arguments, kCampaignsOption, i, command_line.campaigns_folder) ||
                command_line.campaigns_folder.isEmpty()) {
                command_line.error = Tr(QT_TRANSLATE_NOOP("CommandLine",
                    "--campaigns needs the folder to write campaign files into, for example "
                    "--campaigns Campaigns."));
                return command_line;
            }
        } else if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            command_line.error = Tr(QT_TRANSLATE_NOOP("CommandLine", "Kestavon has no option %1; kestavon --help lists "
                                                "its options."))
                                     .arg(argument);
            return command_line;
        } else {
            command_line.campaigns.append(argument);
        }
    }
    if (command_line.check && command_line.campaigns.isEmpty()) {
        command_line.error = Tr(QT_TRANSLATE_NOOP("CommandLine",
            "--check needs campaign files or a folder of them, for example --check Campaigns."));
    } else if (!command_line.missions.isEmpty() && !command_line.check) {
        command_line.error = Tr(QT_TRANSLATE_NOOP("CommandLine",
            "--missions goes with --check: it names the missions folder that mission names are checked "
            "against."));
    }
    return command_line;
}

void UseCodePageOf(const CommandLine& command_line) {
#ifdef Q_OS_WIN
    Q_UNUSED(command_line);
#else
    // Zero can stand for a missing option because CodePageRefusal turns it down as a number.
    if (command_line.code_page != 0) {
        UseSystemCodePage(command_line.code_page);
    } else {
        UseLocaleCodePage(EnvironmentLocale());
    }
#endif
}

}  // namespace kestavon
