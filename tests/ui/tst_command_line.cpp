// The command line: the campaign file to open, the language chosen with
// --language and the refusal of one the program does not speak, the code
// page chosen with
// --code-page, the refusal of a code page the program cannot write before
// anything starts, and --help, on the terminal or in a message box.

#include "command_line.h"
#include "command_line_answer.h"

#ifndef Q_OS_WIN
#include "system_code_page.h"
#include "system_code_page_choice.h"
#endif

#include <QDir>
#include <QFile>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

using kestavon::CommandLine;
using kestavon::ReadCommandLine;

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void refuses_data();
    void refuses();
    void helpNamesTheCodePages();
    void readsTheLanguage_data();
    void readsTheLanguage();
    void helpNamesTheLanguages();
    void readsTheCampaignsFolder_data();
    void readsTheCampaignsFolder();
    void choosesTheCodePage_data();
    void choosesTheCodePage();
    void answersWhereThePlayerReadsIt_data();
    void answersWhereThePlayerReadsIt();
    void eachSystemAnswersWhereItsPlayerReads();
    void programRefusesBeforeItStarts_data();
    void programRefusesBeforeItStarts();
    void checkPrintsALinePerProblem_data();
    void checkPrintsALinePerProblem();
};

namespace {

// What was written to a file opened for the test.
QString Written(std::FILE* file) {
    std::fflush(file);
    // Writing left the position at the end of the file, so a read without this step would find
    // nothing.
    std::rewind(file);
    // A QFile opened on an existing FILE* does not close it, so the caller still owns the handle
    // and closes it later.
    QFile read;
    // The marker is not empty on purpose of the comparison: a row that expects no output fails on
    // an unreadable file instead of passing.
    if (!read.open(file, QIODevice::ReadOnly)) return QStringLiteral("(unreadable)");
    return QString::fromLocal8Bit(read.readAll());
}

}  // namespace

void TestCommandLine::reads_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("campaigns");
    QTest::addColumn<int>("code_page");
    QTest::newRow("nothing") << QStringList{"kestavon"} << QStringList() << 0;
    QTest::newRow("a campaign") << QStringList{"kestavon", "bob.cmg"} << QStringList{"bob.cmg"} << 0;
    QTest::newRow("two campaigns") << QStringList{"kestavon", "a.cmg", "b.cmg"}
                                   << QStringList{"a.cmg", "b.cmg"} << 0;
    // A lone dash is a file name, as a shell passes it.
    QTest::newRow("a campaign named -") << QStringList{"kestavon", "-"} << QStringList{"-"} << 0;
#ifndef Q_OS_WIN
    QTest::newRow("Russian") << QStringList{"kestavon", "--code-page", "1251"} << QStringList() << 1251;
    QTest::newRow("Polish, then a campaign")
        << QStringList{"kestavon", "--code-page=1250", "bob.cmg"} << QStringList{"bob.cmg"} << 1250;
    QTest::newRow("a campaign, then Thai")
        << QStringList{"kestavon", "bob.cmg", "--code-page", "874"} << QStringList{"bob.cmg"} << 874;
#endif
}

void TestCommandLine::reads() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, campaigns);
    QFETCH(int, code_page);
    // The first argument is the program's own name and must not be counted as a campaign:
    // {"kestavon"} alone gives an empty list.
    const CommandLine command_line = ReadCommandLine(arguments);
    // QCOMPARE leaves the function at the first mismatch, so checking the error first makes a
    // failed row show the parser's own complaint.
    QCOMPARE(command_line.error, QString());
    QCOMPARE(command_line.help, QString());
    QCOMPARE(command_line.campaigns, campaigns);
    QCOMPARE(command_line.code_page, code_page);
}

void TestCommandLine::refuses_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    const QString offered = "Kestavon writes the code pages 874 and 1250 to 1258.";
#ifdef Q_OS_WIN
    QTest::newRow("code page on Windows")
        << QStringList{"kestavon", "--code-page", "1251"}
        << "On Windows, Kestavon stores text in the code page Windows is set to; --code-page is for "
           "other systems.";
#else
    QTest::newRow("Japanese") << QStringList{"kestavon", "--code-page", "932"}
                              << "Kestavon cannot write code page 932, which stores characters in two "
                                 "bytes. " + offered;
    QTest::newRow("Korean") << QStringList{"kestavon", "--code-page=949"}
                            << "Kestavon cannot write code page 949, which stores characters in two "
                               "bytes. " + offered;
    QTest::newRow("a DOS code page") << QStringList{"kestavon", "--code-page", "437"}
                                     << "Kestavon cannot write code page 437. " + offered;
    QTest::newRow("UTF-8") << QStringList{"kestavon", "--code-page", "65001"}
                           << "Kestavon cannot write code page 65001. " + offered;
    QTest::newRow("a name") << QStringList{"kestavon", "--code-page", "cyrillic"}
                            << "\"cyrillic\" is not a code page number. " + offered;
    QTest::newRow("no number") << QStringList{"kestavon", "--code-page"}
                               << "--code-page needs the number of a code page, for example "
                                  "--code-page 1251.";
#endif
    const QString languages = "Its windows speak the languages en, ru, pl, cs and de.";
    QTest::newRow("French") << QStringList{"kestavon", "--language", "fr"}
                            << "Kestavon has no translation into \"fr\". " + languages;
    QTest::newRow("a language by its name") << QStringList{"kestavon", "--language=Russian"}
                                            << "Kestavon has no translation into \"Russian\". " + languages;
    QTest::newRow("a locale, not a language") << QStringList{"kestavon", "--language", "ru_RU"}
                                              << "Kestavon has no translation into \"ru_RU\". " + languages;
    QTest::newRow("no Campaigns folder") << QStringList{"kestavon", "--campaigns"}
                                         << "--campaigns needs the folder to write campaign files into, for "
                                            "example --campaigns Campaigns.";
    QTest::newRow("an empty Campaigns folder") << QStringList{"kestavon", "--campaigns="}
                                               << "--campaigns needs the folder to write campaign files into, "
                                                  "for example --campaigns Campaigns.";
    QTest::newRow("--campaigns-folder") << QStringList{"kestavon", "--campaigns-folder", "/x"}
                                        << "Kestavon has no option --campaigns-folder; kestavon --help lists "
                                           "its options.";
    QTest::newRow("no language") << QStringList{"kestavon", "bob.cmg", "--language"}
                                 << "--language needs the code of a language, for example --language ru.";
    QTest::newRow("an unknown option") << QStringList{"kestavon", "--codepage=1251"}
                                       << "Kestavon has no option --codepage=1251; kestavon --help "
                                          "lists its options.";
    // Options that only begin like real ones are no options.
    QTest::newRow("--languages") << QStringList{"kestavon", "--languages", "ru"}
                                 << "Kestavon has no option --languages; kestavon --help lists its options.";
    QTest::newRow("--code-pages") << QStringList{"kestavon", "--code-pages", "1251"}
                                  << "Kestavon has no option --code-pages; kestavon --help lists its "
                                     "options.";
    QTest::newRow("--check without a campaign")
        << QStringList{"kestavon", "--check", "--missions", "m"}
        << "--check needs campaign files or a folder of them, for example --check Campaigns.";
    QTest::newRow("--missions without --check")
        << QStringList{"kestavon", "--missions", "m", "bob.cmg"}
        << "--missions goes with --check: it names the missions folder that mission names are checked "
           "against.";
    QTest::newRow("--missions without a folder") << QStringList{"kestavon", "--check", "bob.cmg", "--missions"}
                                                 << "--missions needs the missions folder, for example "
                                                    "--missions Missions.";
    QTest::newRow("--language-ru") << QStringList{"kestavon", "--language-ru"}
                                   << "Kestavon has no option --language-ru; kestavon --help lists its "
                                      "options.";
}

// The folder as given, wherever the option stands; the campaign files named
// are still campaign files.
void TestCommandLine::readsTheCampaignsFolder_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("campaigns");
    QTest::newRow("none") << QStringList{"kestavon", "bob.cmg"} << QString() << QStringList{"bob.cmg"};
    QTest::newRow("before a campaign") << QStringList{"kestavon", "--campaigns", "/games/Sim/Campaigns", "bob.cmg"}
                                       << "/games/Sim/Campaigns" << QStringList{"bob.cmg"};
    QTest::newRow("with =, after a campaign")
        << QStringList{"kestavon", "bob.cmg", "--campaigns=My Campaigns"} << "My Campaigns"
        << QStringList{"bob.cmg"};
}

void TestCommandLine::readsTheCampaignsFolder() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, folder);
    QFETCH(QStringList, campaigns);
    const CommandLine command_line = ReadCommandLine(arguments);
    QCOMPARE(command_line.error, QString());
    QCOMPARE(command_line.campaigns_folder, folder);
    QCOMPARE(command_line.campaigns, campaigns);
    // --help says what the option does and that it is for one run.
    QVERIFY(ReadCommandLine({"kestavon", "--help"})
                .help.contains("  --campaigns FOLDER   write campaign files into this folder and open them from "
                               "it,\n                       for this run only; the folder is not remembered."));
}

void TestCommandLine::refuses() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    // The whole message is compared, so any change of wording in the parser has to be made in the
    // rows too.
    QCOMPARE(ReadCommandLine(arguments).error, error);
}

// The option's lines in --help, where the program converts text itself.
void TestCommandLine::helpNamesTheCodePages() {
#ifdef Q_OS_WIN
    QSKIP("on Windows the code page is the one Windows is set to");
#else
    // ReadCommandLine only returns the help text and prints nothing, so the text can be examined
    // here directly.
    const QString help = ReadCommandLine({"kestavon", "--help"}).help;
    // Indentation and line breaks are part of the match; wrapping the help differently fails the
    // test.
    QVERIFY2(help.contains("  --code-page NUMBER   store the campaign's text in this Windows code page:\n"
                           "                       874 (Thai) or 1250 to 1258. Without it the code page\n"
                           "                       follows the locale (LC_ALL, LC_CTYPE or LANG) as Wine\n"),
             qPrintable(help));
#endif
}

void TestCommandLine::readsTheLanguage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("campaigns");
    QTest::newRow("none") << QStringList{"kestavon", "bob.cmg"} << QString() << QStringList{"bob.cmg"};
    QTest::newRow("Russian") << QStringList{"kestavon", "--language", "ru"} << "ru" << QStringList();
    // English asked for by name is reported as "en", distinct from the empty string that means no
    // choice was made.
    QTest::newRow("English") << QStringList{"kestavon", "--language", "en"} << "en" << QStringList();
    QTest::newRow("German, then a campaign")
        << QStringList{"kestavon", "--language=de", "bob.cmg"} << "de" << QStringList{"bob.cmg"};
    QTest::newRow("a campaign, then Czech")
        << QStringList{"kestavon", "bob.cmg", "--language", "cs"} << "cs" << QStringList{"bob.cmg"};
}

void TestCommandLine::readsTheLanguage() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    QFETCH(QStringList, campaigns);
    const CommandLine command_line = ReadCommandLine(arguments);
    QCOMPARE(command_line.error, QString());
    QCOMPARE(command_line.language, language);
    QCOMPARE(command_line.campaigns, campaigns);
}

void TestCommandLine::helpNamesTheLanguages() {
    const QString help = ReadCommandLine({"kestavon", "--help"}).help;
    QVERIFY2(help.contains("  --language CODE      show the windows in this language: en, ru, pl, cs and de.\n"),
             qPrintable(help));
    QVERIFY2(help.contains("[--language CODE]"), qPrintable(help));
}

void TestCommandLine::choosesTheCodePage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<int>("code_page");
    QTest::newRow("Russian locale") << QStringList{"kestavon"} << QByteArray("ru_RU.UTF-8") << 1251;
    QTest::newRow("Polish locale") << QStringList{"kestavon"} << QByteArray("pl_PL.UTF-8") << 1250;
    QTest::newRow("English locale") << QStringList{"kestavon"} << QByteArray("en_GB.UTF-8") << 1252;
    // The first row shows that this locale alone gives 1251, so 1253 can only come from the
    // option.
    QTest::newRow("the option over the locale")
        << QStringList{"kestavon", "--code-page", "1253"} << QByteArray("ru_RU.UTF-8") << 1253;
}

void TestCommandLine::choosesTheCodePage() {
#ifdef Q_OS_WIN
    QSKIP("on Windows the code page is the one Windows is set to");
#else
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, locale);
    QFETCH(int, code_page);
    // qgetenv returns a null array for an unset variable and an empty one for a variable set to
    // nothing; the restoring line below relies on that difference.
    const QByteArray saved = qgetenv("LC_ALL");
    // LC_ALL outranks LC_CTYPE and LANG, so the settings of the machine running the test do not
    // affect the row. It must be set before the code page is chosen.
    qputenv("LC_ALL", locale);
    kestavon::UseCodePageOf(ReadCommandLine(arguments));
    // The result is kept and compared only after the cleanup, because a failing QCOMPARE returns
    // at once and would leave the changed locale and code page to later tests.
    const int chosen = kestavon::SystemCodePageNumber();
    // The chosen code page outlives the call, so it is set to a fixed 1252 before the next row.
    kestavon::UseSystemCodePage(1252);
    if (saved.isNull()) qunsetenv("LC_ALL"); else qputenv("LC_ALL", saved);
    QCOMPARE(chosen, code_page);
#endif
}

// Lets the enum travel through QVariant, which carries the values of a test table. The macro must
// stand outside any namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(kestavon::AnswerPlace)

void TestCommandLine::answersWhereThePlayerReadsIt_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<kestavon::AnswerPlace>("place");
    QTest::addColumn<int>("exit_status");  // -1: the program starts
    QTest::addColumn<QString>("box");      // the box's text; empty: no box
    // Help is expected with 64 and a refusal with 16. The 0 in rows without a box is a filler that
    // is not compared.
    QTest::addColumn<int>("box_style");
    QTest::addColumn<QString>("out");      // the start of standard output
    QTest::addColumn<QString>("err");
    using kestavon::AnswerPlace;
    const QString refusal = "Kestavon has no option --codepage=1251; kestavon --help lists its options.";
    const QString usage = "Usage: kestavon [";
    QTest::newRow("help on the terminal") << QStringList{"kestavon", "--help"} << AnswerPlace::Console << 0
                                          << QString() << 0 << usage << QString();
    QTest::newRow("help in a box") << QStringList{"kestavon", "-h"} << AnswerPlace::MessageBox << 0
                                   << usage << 64 << QString() << QString();
    QTest::newRow("a refusal on the terminal")
        << QStringList{"kestavon", "--codepage=1251"} << AnswerPlace::Console << 1 << QString() << 0
        << QString() << refusal + "\n";
    // The box holds the refusal as it is, while the terminal row above expects a line break after
    // it.
    QTest::newRow("a refusal in a box") << QStringList{"kestavon", "--codepage=1251"}
                                        << AnswerPlace::MessageBox << 1 << refusal << 16 << QString()
                                        << QString();
    // With only a campaign there is nothing to answer: no status, no box and no output, whichever
    // place is given.
    QTest::newRow("a campaign: the program starts, on the terminal")
        << QStringList{"kestavon", "bob.cmg"} << AnswerPlace::Console << -1 << QString() << 0
        << QString() << QString();
    QTest::newRow("a campaign: the program starts, with boxes")
        << QStringList{"kestavon", "bob.cmg"} << AnswerPlace::MessageBox << -1 << QString() << 0
        << QString() << QString();
}

// The help and a refusal go to the terminal, or to one box that holds the
// same text without the help's final line break; the exit status is the
// same either way.
void TestCommandLine::answersWhereThePlayerReadsIt() {
    QFETCH(QStringList, arguments);
    QFETCH(kestavon::AnswerPlace, place);
    QFETCH(int, exit_status);
    QFETCH(QString, box);
    QFETCH(int, box_style);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // The deleter closes the file even when a failed check returns early, and closing a tmpfile
    // also deletes it. A null pointer from a failed tmpfile is not passed to fclose.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> out_file(std::tmpfile(), &std::fclose);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> err_file(std::tmpfile(), &std::fclose);
    QVERIFY(out_file && err_file);
    QList<QPair<QString, int>> boxes;
    const CommandLine command_line = ReadCommandLine(arguments);
    // The callback records the text and style instead of showing a box, so the test needs no
    // display and waits for no click.
    const std::optional<int> answered = kestavon::AnswerCommandLine(
        command_line, place,
        [&boxes](const std::string& text, kestavon::MessageStyle style) {
            boxes.append({QString::fromStdString(text), int(style)});
        },
        out_file.get(), err_file.get());

    // No value means that the program goes on to start; it is mapped to -1 to match the table.
    QCOMPARE(answered.value_or(-1), exit_status);
    if (box.isEmpty()) {
        QCOMPARE(boxes.size(), 0);
    } else {
        QCOMPARE(boxes.size(), 1);
        // The help row gives only the opening words, so the start is compared here.
        QVERIFY2(boxes.front().first.startsWith(box), qPrintable(boxes.front().first));
        QVERIFY(!boxes.front().first.endsWith('\n'));
        if (!command_line.help.isEmpty()) {
            // Adding one line break must restore the parser's help exactly, which proves that
            // nothing else was cut from the text.
            QCOMPARE(boxes.front().first + '\n', command_line.help);
        }
        QCOMPARE(boxes.front().second, box_style);
    }
    const QString printed = Written(out_file.get());
    // Every string starts with an empty one, so a row that expects no output needs its own test
    // for emptiness.
    QVERIFY2(out.isEmpty() ? printed.isEmpty() : printed.startsWith(out), qPrintable(printed));
    QCOMPARE(Written(err_file.get()), err);
}

// kestavon.exe has no console to print to; every other system's program has
// the terminal it was started from.
void TestCommandLine::eachSystemAnswersWhereItsPlayerReads() {
#ifdef Q_OS_WIN
    QCOMPARE(kestavon::kAnswerPlace, kestavon::AnswerPlace::MessageBox);
#else
    // The rows above pass the place explicitly and would not notice a wrong value in this
    // constant.
    QCOMPARE(kestavon::kAnswerPlace, kestavon::AnswerPlace::Console);
#endif
}

// The program answers --help and refuses a code page it cannot write before
// it looks for a display or opens a window.
void TestCommandLine::programRefusesBeforeItStarts_data() {
    QTest::addColumn<QString>("locale");  // LC_ALL
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
#ifndef Q_OS_WIN
    QTest::newRow("Chinese code page")
        << "C" << QStringList{"--code-page", "936"} << 1 << QString()
        << "Kestavon cannot write code page 936, which stores characters in two bytes. Kestavon "
           "writes the code pages 874 and 1250 to 1258.\n";
    QTest::newRow("help") << "C" << QStringList{"--help"} << 0
                          << "Usage: kestavon [--language CODE] [--campaigns FOLDER] [--code-page NUMBER] [CAMPAIGN.cmg]\n"
                          << QString();
    // The answer in the player's language, by the option or by the locale.
    QTest::newRow("help in Russian, by the option")
        << "C" << QStringList{"--language", "ru", "--help"} << 0
        << QString::fromUtf8("Запуск: kestavon [--language КОД] [--campaigns ПАПКА] [--code-page НОМЕР] [КАМПАНИЯ.cmg]\n"
                             "        kestavon --check ПУТЬ... [--missions ПАПКА]\n"
                             "Создаёт файл кампании для симулятора")
        << QString();
    // The language is chosen before any answer, wherever it stands.
    QTest::newRow("help in Polish, the language named after it")
        << "C" << QStringList{"--help", "--language", "pl"} << 0
        << QString::fromUtf8("Użycie: kestavon [--language KOD] [--campaigns FOLDER] [--code-page NUMER] [KAMPANIA.cmg]\n")
        << QString();
    QTest::newRow("help in Czech over a German locale, the language named after it")
        << "de_DE.UTF-8" << QStringList{"-h", "--language=cs"} << 0
        << QString::fromUtf8("Použití: kestavon [--language KÓD] [--campaigns SLOŽKA] [--code-page ČÍSLO] [KAMPAŇ.cmg]\n")
        << QString();
    QTest::newRow("an unknown option in Czech, the language named after it")
        << "C" << QStringList{"--codepage=1251", "--language", "cs"} << 1 << QString()
        << QString::fromUtf8("Kestavon nemá volbu --codepage=1251; seznam voleb vypíše kestavon --help.\n");
    QTest::newRow("an unknown option in Polish, by the locale")
        << "pl_PL.UTF-8" << QStringList{"--codepage=1251"} << 1 << QString()
        << QString::fromUtf8("Kestavon nie ma opcji --codepage=1251; listę opcji pokazuje kestavon --help.\n");
    QTest::newRow("an unknown language in German, by the locale")
        << "de_DE.UTF-8" << QStringList{"--language", "fr"} << 1 << QString()
        << QString::fromUtf8("Kestavon hat keine Übersetzung in „fr“. Seine Fenster sprechen die Sprachen "
                             "en, ru, pl, cs und de.\n");
    QTest::newRow("a code page refused in Czech, by the locale")
        << "cs_CZ.UTF-8" << QStringList{"--code-page", "437"} << 1 << QString()
        << QString::fromUtf8("Kestavon neumí zapisovat v kódové stránce 437. Kestavon zapisuje v kódových "
                             "stránkách 874 a 1250 až 1258.\n");
    QTest::newRow("a French locale: English")
        << "fr_FR.UTF-8" << QStringList{"--help"} << 0
        << "Usage: kestavon [--language CODE] [--campaigns FOLDER] [--code-page NUMBER] [CAMPAIGN.cmg]\n" << QString();
#else
    QTest::newRow("help") << "C" << QStringList{"--help"} << 0
                          << "Usage: kestavon [--language CODE] [--campaigns FOLDER] [CAMPAIGN.cmg]\n" << QString();
#endif
}

void TestCommandLine::programRefusesBeforeItStarts() {
    QFETCH(QString, locale);
    QFETCH(QStringList, arguments);
    QFETCH(int, exit_code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANG", "LC_MESSAGES"}) {
        environment.remove(name);
    }
    environment.insert(QStringLiteral("LC_ALL"), locale);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KESTAVON_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exit_code);
    const QString printed = QString::fromUtf8(program.readAllStandardOutput());
    QVERIFY2(printed.startsWith(out), qPrintable(printed));
    const QString complained = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(err.isEmpty() ? complained.isEmpty() : complained.startsWith(err), qPrintable(complained));
#ifndef Q_OS_WIN
    if (arguments == QStringList{QStringLiteral("--help")}) {
        QVERIFY(printed.contains(QStringLiteral("--code-page NUMBER   store the campaign's text in this "
                                                "Windows code page")));
    }
#endif
}

// kestavon --check, run as a player runs it: no display, the settings of a
// player who never chose a missions folder. A folder of two campaigns, one
// clean and one with a quoted value and a mission the missions folder
// lacks, and a file that is no campaign; a missing file. The lines go to
// standard output, the reasons a file cannot be read to standard error; the
// status says which.
void TestCommandLine::checkPrintsALinePerProblem_data() {
    QTest::addColumn<QString>("locale");  // LC_ALL
    QTest::addColumn<QStringList>("arguments");  // "TMP" stands for the campaigns' folder
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    const QString unchecked =
        "Mission names are not checked: no missions folder is known. Name one with --missions FOLDER.\n";
    QTest::newRow("a clean campaign") << "C" << QStringList{"--check", "TMP/a.cmg", "--missions", "TMP/m"}
                                      << 0 << QString() << QString();
    QTest::newRow("a folder")
        << "C" << QStringList{"--missions=TMP/m", "--check", "TMP"} << 1
        << "TMP/b.cmg:10: Player Name: \"'Ace'\" is read by the simulator as \"Ace\".\n"
           "TMP/b.cmg:49: The missions folder TMP/m holds no mission file \"b02.mis\".\n"
        << QString();
    QTest::newRow("no missions folder") << "C" << QStringList{"--check", "TMP/a.cmg"} << 0 << unchecked
                                        << QString();
    QTest::newRow("a file that is not there")
        << "C" << QStringList{"--check", "TMP/a.cmg", "TMP/gone.cmg", "--missions", "TMP/m"} << 2
        << QString() << "The campaign file TMP/gone.cmg cannot be opened: it does not exist.\n";
    QTest::newRow("in Polish, by the locale")
        << "pl_PL.UTF-8" << QStringList{"--check", "TMP/b.cmg", "--missions", "TMP/m"} << 1
        << QString::fromUtf8("TMP/b.cmg:10: Pilot: „'Ace'” symulator odczytuje jako „Ace”.\n"
                             "TMP/b.cmg:49: Folder misji TMP/m nie zawiera pliku misji „b02.mis”.\n")
        << QString();
}

void TestCommandLine::checkPrintsALinePerProblem() {
    QFETCH(QString, locale);
    QFETCH(QStringList, arguments);
    QFETCH(int, exit_code);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir campaigns(folder.path());
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(campaigns.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // Every key of a campaign file, the first pilot on line 10, the first
    // two missions on lines 48 and 49.
    const auto campaign = [](const QByteArray& pilot, const QByteArray& second_mission) {
        QByteArray text = "[Campaign Global Info]\r\ncampaign_name=%campaign_name_string%\r\nallegiance=1\r\n"
                          "side=1\r\nnext_campaign=\r\n[Player]\r\naircraft=Bf109g\r\nskill=2\r\n";
        for (int i = 0; i < 19; ++i) {
            text += "[Pilot." + QByteArray::number(i) + "]\r\nname=" + (i == 0 ? pilot : QByteArray()) + "\r\n";
        }
        text += "[Campaign Mission List]\r\n";
        for (int i = 0; i < 51; ++i) {
            text += "mission." + QByteArray::number(i) + "=" +
                    (i == 0 ? QByteArray("a01.mis") : i == 1 ? second_mission : QByteArray()) + "\r\n";
        }
        return text + "[strings]\r\n\"campaign_name_string\"=Dover\r\n[generator]\r\nprogram=Kestavon\r\n"
                      "version=3.0\r\nauthor=Quennard\r\nowner=\r\n";
    };
    write("a.cmg", campaign("Ace", ""));
    write("b.cmg", campaign("'Ace'", "b02.mis"));
    QVERIFY(campaigns.mkpath("m"));
    write("m/a01.mis", "");
    write("notes.txt", "not a campaign");
    QTemporaryDir settings;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANG", "LC_MESSAGES"}) {
        environment.remove(name);
    }
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
    program.setProcessEnvironment(environment);
    arguments.replaceInStrings(QStringLiteral("TMP"), folder.path());
    program.start(QStringLiteral(KESTAVON_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()), QString(out).replace("TMP", folder.path()));
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()), QString(err).replace("TMP", folder.path()));
    QCOMPARE(program.exitCode(), exit_code);
}

// The test creates no GUI application of its own, so it runs without a display; only the started
// program could ask for one.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
