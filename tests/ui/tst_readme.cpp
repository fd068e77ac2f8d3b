// The player's guide: readme.doc lies beside the built program, is a Rich
// Text Format document, explains what the player needs (every field, the
// limits, the character rules, every message), and View Readme asks the
// desktop to open it.

#include "application_setup.h"
#include "form1_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cctype>

using namespace kestavon;

namespace {

const QString kProgramFolder = QStringLiteral(KESTAVON_PROGRAM_FOLDER);

QByteArray Document() {
    QFile file(QDir(kProgramFolder).filePath(QStringLiteral("readme.doc")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
            ++i;  // the "?" a reader without Unicode shows instead
        }
    }
    return text;
}

}  // namespace

class TestReadme : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ConfigureApplication(); }
    void cleanup() { QCOMPARE(LiveWindows(), QStringList()); }

    void documentIsRichTextBesideTheProgram();
    void guideExplains_data();
    void guideExplains();
    void guideShowsNoMarkup();
    void messagesAreBold_data();
    void messagesAreBold();
    void viewReadmeOpensTheGuide();
};

void TestReadme::documentIsRichTextBesideTheProgram() {
    const QByteArray rtf = Document();
    QVERIFY2(rtf.startsWith("{\\rtf1\\ansi"), "readme.doc beside the program is no RTF document");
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
    const QString text = PlainText(Document());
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

// Started from another folder, View Readme finds the guide beside the program.
void TestReadme::viewReadmeOpensTheGuide() {
    QTemporaryDir elsewhere;
    const QString previous_directory = QDir::currentPath();
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    Form1Fixture form(QDir::toNativeSeparators(kProgramFolder).toStdString());
    form.Trigger("mnureadme");
    QDir::setCurrent(previous_directory);
    QCOMPARE(form.opened, QStringList({QDir(kProgramFolder).filePath(QStringLiteral("readme.doc"))}));
}

QTEST_MAIN(TestReadme)
#include "tst_readme.moc"
