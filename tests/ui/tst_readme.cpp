// The player's guides: readme.doc in English and readme_<code>.doc in each
// language the windows speak lie beside the built program as Rich Text
// Format documents; the English one explains what the player needs (every
// field, the limits, the character rules, every message); each translated one
// keeps its language's letters, names the controls as the translated window
// does and quotes the campaign's messages in that language as they are shown; and
// View Readme asks the desktop to open the guide in the program's language.

#include "application_setup.h"
#include "form1_fixture.h"
#include "language.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cctype>

using namespace kestavon;

namespace {

const QString kProgramFolder = QStringLiteral(KESTAVON_PROGRAM_FOLDER);

const QString kEnglishGuide = QStringLiteral("readme.doc");

// The guides in the other languages, by the languages' codes.
const char* const kTranslatedGuides[][2] = {
    {"ru", "readme_ru.doc"},
    {"pl", "readme_pl.doc"},
    {"cs", "readme_cs.doc"},
    {"de", "readme_de.doc"},
};

QByteArray Document(const QString& name = kEnglishGuide) {
    QFile file(QDir(kProgramFolder).filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One row for each guide, English first, named by its file.
void AddGuideRows() {
    QTest::addColumn<QString>("guide");
    QTest::newRow("readme.doc") << kEnglishGuide;
    for (const auto& guide : kTranslatedGuides) {
        QTest::newRow(guide[1]) << QString::fromLatin1(guide[1]);
    }
}

// The document's text as a reader shows it: groups, control words and the
// fallbacks of \uN escapes dropped, escaped characters restored, each
// paragraph on a line of its own.
QString PlainText(const QByteArray& rtf) {
    QString text;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf.at(i);
        if (c == '{' || c == '}' || c == '\n' || c == '\r') {
            continue;
        }
        if (c != '\\') {
            text += QLatin1Char(c);
            continue;
        }
        const char next = i + 1 < rtf.size() ? rtf.at(i + 1) : '\0';
        if (next == '\\' || next == '{' || next == '}') {
            text += QLatin1Char(next);
            ++i;
            continue;
        }
        // A control word: letters, an optional signed number, one optional blank.
        qsizetype end = i + 1;
        while (end < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf.at(end)))) {
            ++end;
        }
        const QByteArray word = rtf.mid(i + 1, end - i - 1);
        const qsizetype number_start = end;
        if (end < rtf.size() && rtf.at(end) == '-') {
            ++end;
        }
        while (end < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf.at(end)))) {
            ++end;
        }
        const int number = rtf.mid(number_start, end - number_start).toInt();
        if (end < rtf.size() && rtf.at(end) == ' ') {
            ++end;
        }
        i = end - 1;
        if (word == "par") {
            text += QLatin1Char('\n');
        } else if (word == "u") {
            text += QChar(static_cast<char16_t>(number < 0 ? number + 65536 : number));
            // the character a reader without Unicode shows instead: a \'hh escape or one byte
            i += rtf.mid(i + 1, 2) == "\\'" ? 4 : 1;
        }
    }
    return text;
}

}  // namespace

class TestReadme : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ConfigureApplication(); }
    void cleanup() {
        UseLanguage(QStringLiteral("en"));
        QCOMPARE(LiveWindows(), QStringList());
    }

    void documentIsRichTextBesideTheProgram_data() { AddGuideRows(); }
    void documentIsRichTextBesideTheProgram();
    void guideExplains_data();
    void guideExplains();
    void guideShowsNoMarkup_data() { AddGuideRows(); }
    void guideShowsNoMarkup();
    void messagesAreBold_data();
    void messagesAreBold();
    void guideKeepsItsLetters_data();
    void guideKeepsItsLetters();
    void guideNamesTheTranslatedControls_data();
    void guideNamesTheTranslatedControls();
    void guideQuotesTranslatedMessages_data();
    void guideQuotesTranslatedMessages();
    void viewReadmeOpensTheGuide_data();
    void viewReadmeOpensTheGuide();
};

void TestReadme::documentIsRichTextBesideTheProgram() {
    QFETCH(QString, guide);
    const QByteArray rtf = Document(guide);
    QVERIFY2(rtf.startsWith("{\\rtf1\\ansi"), qPrintable(guide + " beside the program is no RTF document"));
    QVERIFY(rtf.trimmed().endsWith('}'));
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        if (rtf.at(i) == '\\') {
            ++i;  // an escaped character or the start of a control word
        } else if (rtf.at(i) == '{') {
            ++depth;
        } else if (rtf.at(i) == '}') {
            --depth;
            QVERIFY2(depth > 0 || i >= rtf.trimmed().size() - 1, "a group closes the document early");
        }
    }
    QCOMPARE(depth, 0);
    for (const char byte : rtf) {
        QVERIFY2(static_cast<unsigned char>(byte) < 0x80, "RTF holds ASCII only; others are escaped");
    }
    // Each escaped character's fallback is a "?" escaped as \'3f, which no
    // reader takes for the start of a word.
    const QRegularExpression bare_fallback(QStringLiteral("\\\\u-?[0-9]+(?![0-9]|\\\\'3f)"));
    const QRegularExpressionMatch bare = bare_fallback.match(QString::fromLatin1(rtf));
    QVERIFY2(!bare.hasMatch(), qPrintable(QString::fromLatin1(rtf).mid(bare.capturedStart() - 20, 60)));
}

void TestReadme::guideExplains_data() {
    QTest::addColumn<QString>("text");
    const QStringList texts = {
        // the fields
        "Campaign Name", "Next Campaign", "Allegiance", "Player Aircraft", "Skill", "1, 2 or 3",
        "Player Name", "Mission Filename", "Save As", "Your Name",
        // where the file goes; opening and editing
        "Campaigns\\<Save As>.cmg", "Open Campaign...", "Ctrl+O", "Delete", "Ctrl+Up", "Ctrl+Down",
        "F2", "Move Up", "Move Down",
        // mission files and the places remembered
        "Add Mission Files...", "Ctrl+M", "Missions Folder", "Forget Missions Folder",
        "(not in missions folder)", "Open Recent", "Kestavon.ini",
        // the Campaigns folder: chosen, for one run, on Linux in a prefix, on Windows in Program Files
        "Campaigns Folder...", "Campaigns Folder in Use", "Back to the Campaigns Folder beside the Program",
        "kestavon --campaigns", "WINEPREFIX", "Steam library", "Bottles", "Lutris", "C:\\Program Files",
        "Run as administrator", "The Campaigns folder you chose cannot be used:",
        "The Campaigns folder named on the command line cannot be used:", "it lies in Program Files",
        // work not yet written
        "The campaign in this window has changes that are not yet written to a campaign file. "
        "Discard the changes?",
        // the limits and the characters
        "19 pilots", "51 missions", "Windows-1252", "\\ / : * ? \" < > |",
        "CON, PRN, AUX, NUL, COM1 to COM9 and LPT1 to LPT9", QString::fromUtf8("owner=J\u00fcrgen"),
        // every message the program shows
        "You must enter a campaign name!", "You must enter an allegiance code!",
        "You must enter a player aircraft!", "You must enter a file name!",
        "The file name cannot contain any of these characters: \\ / : * ? \" < > |",
        "The file name cannot be a name that Windows reserves for a device (CON, PRN, AUX, NUL, "
        "COM1 to COM9, LPT1 to LPT9)!",
        "Only the first 19 pilot names are written to the campaign file!",
        "Only the first 51 mission filenames are written to the campaign file!",
        "You new campaign is located at:",
        "Trouble encountered whe comleing the task.  Either caused by too many blank text fields "
        "or a tamped folder system.",
        "You must enter a player name!", "You must enter a mission filename!",
        "Please read the README thouroghly!", "The campaign file ... cannot be opened:",
        "is longer than its box holds", "which its box does not offer",
        "Kestavon opens one campaign file at a time",
        "The player's guide ... cannot be opened:",
        // starting with a campaign: by its whole path, as a shortcut starts elsewhere
        "kestavon \"<the program's folder>\\Campaigns\\bob.cmg\"", "\"Start in\" folder",
        // what a sentence under the stop note may name
        ".bob.cmg.tmp for bob.cmg", "which you may not use",
    };
    for (const QString& text : texts) {
        QTest::newRow(qPrintable(text)) << text;
    }
}

void TestReadme::guideExplains() {
    QFETCH(QString, text);
    QVERIFY2(PlainText(Document()).contains(text), qPrintable("the guide does not say: " + text));
}

void TestReadme::guideShowsNoMarkup() {
    QFETCH(QString, guide);
    const QString text = PlainText(Document(guide));
    QVERIFY(!text.isEmpty());
    QVERIFY2(!text.contains(QStringLiteral("**")), qPrintable(text.mid(text.indexOf(QStringLiteral("**")) - 60, 120)));
}

// The messages the guide explains stand in bold, also those that hold an
// asterisk.
void TestReadme::messagesAreBold_data() {
    QTest::addColumn<QByteArray>("bold");
    QTest::newRow("characters a file name cannot hold")
        << QByteArray("{\\b The file name cannot contain any of these characters: \\\\ / : * ? \" < > |}");
    QTest::newRow("names Windows reserves")
        << QByteArray("{\\b The file name cannot be a name that Windows reserves for a device (CON, PRN, AUX, "
                      "NUL, COM1 to COM9, LPT1 to LPT9)!}");
    QTest::newRow("a missing campaign name") << QByteArray("{\\b You must enter a campaign name!}");
}

void TestReadme::messagesAreBold() {
    QFETCH(QByteArray, bold);
    QVERIFY2(Document().contains(bold), bold.constData());
}

// Words of each language, in its own letters, come back from the RTF as
// they were written: Cyrillic, the Polish and Czech letters, the umlauts.
void TestReadme::guideKeepsItsLetters_data() {
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QString>("words");
    QTest::newRow("Russian") << "readme_ru.doc"
                             << QString::fromUtf8("Кампания, открытая из другой папки");
    QTest::newRow("Polish") << "readme_pl.doc"
                            << QString::fromUtf8("Przełączanie paneli nigdy nie gubi tego, co wpisano");
    QTest::newRow("Czech") << "readme_cs.doc"
                           << QString::fromUtf8("Přepínání panelů nikdy neztratí, co jste napsali");
    QTest::newRow("German") << "readme_de.doc"
                            << QString::fromUtf8("Kestavon überschreibt nie ohne Rückfrage eine andere Kampagne");
}

void TestReadme::guideKeepsItsLetters() {
    QFETCH(QString, guide);
    QFETCH(QString, words);
    QVERIFY2(PlainText(Document(guide)).contains(words), qPrintable(guide + " does not say: " + words));
}

// Each translated guide names the window's controls and quotes its messages
// exactly as the window shows them in that language: the translation of
// each text, without its shortcut's "&" and a label's colon.
void TestReadme::guideNamesTheTranslatedControls_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QString>("english");
    const char* const texts[] = {
        "General Variables", "Show Player Variables", "Show Campaign Missions", "Campaign Name:",
        "Next Campaign:", "Allegiance:", "Player Aircraft:", "Skill:", "Player Name:", "Mission Filename:",
        "Save As:", "Your Name:", "Add to List", "Generate Campaign", "Exit Kestavon", "&Main",
        "&Open Campaign...", "Open &Recent", "Add &Mission Files...", "Forget Missions Fol&der", "&Exit",
        "&Campaigns Folder...", "Campaigns Folder &in Use", "&Back to the Campaigns Folder beside the Program",
        "&View Readme...", "Discard", "Remove", "Move Up", "Move Down",
        "The campaign in this window has changes that are not yet written to a campaign file. "
        "Discard the changes?",
        "You must enter a player name!", "You must enter a mission filename!",
        "Please read the README thouroghly!",
    };
    for (const auto& guide : kTranslatedGuides) {
        for (const char* text : texts) {
            QTest::addRow("%s %s", guide[0], text) << guide[0] << guide[1] << text;
        }
    }
}

void TestReadme::guideNamesTheTranslatedControls() {
    QFETCH(QString, language);
    QFETCH(QString, guide);
    QFETCH(QString, english);
    UseLanguage(language);
    QString shown = QCoreApplication::translate("Form1", english.toUtf8().constData());
    QVERIFY2(shown != english, "the window shows no translation of this text");
    shown.remove(QLatin1Char('&'));
    if (shown.endsWith(QLatin1Char(':'))) shown.chop(1);
    QVERIFY2(PlainText(Document(guide)).contains(shown), qPrintable(guide + " does not name: " + shown));
}

// The campaign's own messages, which the program shows in the language of
// the windows, stand in each guide as they are shown there, with the
// numbers filled in as the program fills them in.
void TestReadme::guideQuotesTranslatedMessages_data() {
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QString>("message");
    const char* const messages[][6] = {
        {"readme_ru.doc", "Введите имя кампании!", "Введите имя файла!",
         "В файл кампании записываются только первые 19 из списка имён пилотов!",
         "Ваша новая кампания находится здесь:",
         "При выполнении задачи возникла ошибка. Причиной могут быть незаполненные текстовые поля или "
         "изменённая структура папок."},
        {"readme_pl.doc", "Musisz wpisać nazwę kampanii!", "Musisz wpisać nazwę pliku!",
         "Do pliku kampanii zapisywanych jest tylko pierwszych 19 nazwisk pilotów!",
         "Twoja nowa kampania znajduje się tutaj:",
         "Podczas wykonywania zadania wystąpił problem. Przyczyną mogą być puste pola tekstowe lub "
         "zmieniona struktura folderów."},
        {"readme_cs.doc", "Musíte zadat název kampaně!", "Musíte zadat název souboru!",
         "Do souboru kampaně se zapíše jen prvních 19 jmen pilotů!",
         "Vaše nová kampaň je uložena zde:",
         "Při provádění úlohy došlo k potížím. Příčinou mohou být nevyplněná textová pole nebo "
         "pozměněná struktura složek."},
        {"readme_de.doc", "Sie müssen einen Kampagnennamen eingeben!", "Sie müssen einen Dateinamen eingeben!",
         "Nur die ersten 19 Pilotennamen werden in die Kampagnendatei geschrieben!",
         "Ihre neue Kampagne befindet sich hier:",
         "Beim Ausführen der Aufgabe ist ein Problem aufgetreten. Ursache sind entweder leere Textfelder "
         "oder eine veränderte Ordnerstruktur."},
    };
    for (const auto& guide : messages) {
        for (int i = 1; i < 6; ++i) {
            QTest::addRow("%s %d", guide[0], i) << QString::fromLatin1(guide[0]) << QString::fromUtf8(guide[i]);
        }
    }
}

void TestReadme::guideQuotesTranslatedMessages() {
    QFETCH(QString, guide);
    QFETCH(QString, message);
    QVERIFY2(PlainText(Document(guide)).contains(message), qPrintable(guide + " does not quote: " + message));
}

// Started from another folder, View Readme asks for the guide beside the
// program in the program's language, and for the English one where the
// program speaks English or its language's guide is not there.
void TestReadme::viewReadmeOpensTheGuide_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("asked");
    const QStringList all = {"readme.doc", "readme_ru.doc", "readme_pl.doc", "readme_cs.doc", "readme_de.doc"};
    QTest::newRow("English") << "en" << all << "readme.doc";
    QTest::newRow("Russian") << "ru" << all << "readme_ru.doc";
    QTest::newRow("Polish") << "pl" << all << "readme_pl.doc";
    QTest::newRow("Czech") << "cs" << all << "readme_cs.doc";
    QTest::newRow("German") << "de" << all << "readme_de.doc";
    QTest::newRow("Russian, its guide missing")
        << "ru" << QStringList({"readme.doc", "readme_pl.doc"}) << "readme.doc";
}

void TestReadme::viewReadmeOpensTheGuide() {
    QFETCH(QString, language);
    QFETCH(QStringList, present);
    QFETCH(QString, asked);
    // A program folder of its own, holding the guides the row names.
    QTemporaryDir program_folder;
    QTemporaryDir elsewhere;
    for (const QString& guide : present) {
        QVERIFY(QFile::copy(QDir(kProgramFolder).filePath(guide), QDir(program_folder.path()).filePath(guide)));
    }
    UseLanguage(language);
    const QString previous_directory = QDir::currentPath();
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    Form1Fixture form(QDir::toNativeSeparators(program_folder.path()).toStdString());
    form.Trigger("mnureadme");
    QDir::setCurrent(previous_directory);
    QCOMPARE(form.opened, QStringList({QDir(program_folder.path()).filePath(asked)}));
}

QTEST_MAIN(TestReadme)
#include "tst_readme.moc"
