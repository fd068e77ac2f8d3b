// Opening a campaign file into the main window: from the Open Campaign menu
// entry through the file chooser, from the command line and by dropping the
// file on the window; what each control then holds, the round trip back to
// the same bytes, and the warnings for bad files and values too long.

#include "application_setup.h"
#include "campaign_file.h"
#include "campaign_files.h"
#include "form1_fixture.h"
#include "language.h"
#include "profile_reader.h"

#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

using namespace kestavon;

namespace {

// What Generate Campaign would read, control by control.
QStringList State(const Form1Fixture& form) {
    // One "name=value" text for each control, in the order the constants below use. The items of a
    // list are joined by a bar, as in "List2=Ace|Biggles", so a change in their order shows as
    // well.
    QStringList state;
    for (const char* box : {"Text1", "Text4", "Text3", "Text50", "Text51"}) {
        state << QString::fromLatin1(box) + '=' + form.Control<QLineEdit>(box)->text();
    }
    // Takes the text a drop-down shows and not its index, because the aircraft may be one from the
    // file that is not among the usual choices.
    for (const char* combo : {"Combo1", "Combo2"}) {
        state << QString::fromLatin1(combo) + '=' + form.Control<QComboBox>(combo)->currentText();
    }
    for (const char* name : {"List2", "List1"}) {
        const auto* list = form.Control<QListWidget>(name);
        QStringList items;
        for (int row = 0; row < list->count(); ++row) {
            items << list->item(row)->text();
        }
        state << QString::fromLatin1(name) + '=' + items.join('|');
    }
    return state;
}

// Text50 does not come from the contents of the file but from its name: the tests that expect this
// state open a file called bob.cmg.
const QStringList kFilledState = {
    "Text1=Battle of Britain", "Text4=bob2", "Text3=1", "Text50=bob",
    QString::fromUtf8("Text51=J\u00fcrgen"), "Combo1=Spitfire_MkI", "Combo2=2",
    "List2=Ace|Biggles", "List1=bob01.mis|bob02.mis|bob03.mis",
};

// Even a campaign without values fills Text50 from the file's name. That one entry tells this
// state from the untouched window below.
const QStringList kEmptyState = {
    "Text1=", "Text4=", "Text3=", "Text50=bob", "Text51=", "Combo1=", "Combo2=", "List2=", "List1=",
};

// A window as it opens.
const QStringList kUntouchedState = {
    "Text1=", "Text4=", "Text3=", "Text50=", "Text51=", "Combo1=", "Combo2=", "List2=", "List1=",
};

// Puts something in every control, to be replaced or kept.
void TypeSomething(Form1Fixture& form) {
    // The last two boxes feed the lists: the buttons pressed below move their "x" into List2 and
    // List1. An opening that added to the lists instead of replacing them would leave that "x"
    // among the items.
    for (const char* box : {"Text1", "Text4", "Text3", "Text50", "Text51", "Text5", "Text2"}) {
        QTest::keyClicks(form.Control<QLineEdit>(box), "x");
    }
    form.Control<QComboBox>("Combo2")->setCurrentIndex(2);
    form.Control<QPushButton>("Command6")->click();
    form.Control<QPushButton>("Command2")->click();
}

// A folder standing for the program's, with its Campaigns folder, and a
// folder elsewhere that files are opened from.
struct Folders {
    // The members are constructed before this body runs, so the temporary folder already exists
    // although it is declared further down.
    Folders() { QDir(program.path()).mkdir(QStringLiteral("Campaigns")); }
    // The paths use the platform's own separators because the expected messages and the chooser's
    // start folder are written that way.
    QString Campaign(const QString& name) const {
        return QDir::toNativeSeparators(program.filePath("Campaigns/" + name));
    }
    QString Elsewhere(const QString& name) const {
        return QDir::toNativeSeparators(elsewhere.filePath(name));
    }
    // Both folders are deleted with all they hold when this object goes. The tests declare it
    // before the fixture, so the window is destroyed first and never outlives its files.
    QTemporaryDir program;
    QTemporaryDir elsewhere;
};

// What the simulator reads from the campaign file at `path`, by the
// platform's rules: "section/key=value" for each key of a campaign file that
// it holds, in the order they are written.
QStringList SimulatorReads(const QString& path) {
    // toStdString gives UTF-8, and u8path reads it as such; a plain path made from the same bytes
    // would be taken in the local code page on Windows.
    ProfileReader file(std::filesystem::u8path(path.toStdString()));
    QStringList values;
    // An empty campaign serves only as a list of the sections and keys to ask for; its values are
    // not used. A key that the file lacks is left out, while a key with an empty value gives a
    // line such as "generator/owner=", so the two stay distinct.
    for (const CampaignLine& line : CampaignFileLines(CampaignEntry{})) {
        if (const std::optional<std::string> value = file.Value(line.section, line.key)) {
            values << QString::fromStdString(line.section + '/' + line.key + '=' + *value);
        }
    }
    return values;
}

}  // namespace

// The cases share one pattern: write a file into Folders, open it in a new window, then compare
// State and the recorded messages. Those that generate afterwards also compare the file on disk.
class TestForm1Opening : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ConfigureApplication(); }
    void cleanup() {
        // The language holds for the whole application and badFileWarnsAndChangesNothing switches
        // it. Resetting it here works even when that test stops at a failed check, so the English
        // texts of the other tests stay valid.
        UseLanguage(QStringLiteral("en"));
        QCOMPARE(LiveWindows(), QStringList());
    }

    void openAndGenerateGivesTheSameBytes_data();
    void openAndGenerateGivesTheSameBytes();
    void cancelledDialogChangesNothing();
    void badFileWarnsAndChangesNothing_data();
    void badFileWarnsAndChangesNothing();
    void valuesLongerThanTheirBoxesAreCut();
    void longValueIsCutBetweenCharacters_data();
    void longValueIsCutBetweenCharacters();
    void oneMissionChangedChangesOneLine();
    void handEditedFileKeepsWhatTheSimulatorReads_data();
    void handEditedFileKeepsWhatTheSimulatorReads();
    void commandLine_data();
    void commandLine();
    void dropOnTheWindow_data();
    void dropOnTheWindow();
};

void TestForm1Opening::openAndGenerateGivesTheSameBytes_data() {
    QTest::addColumn<QByteArray>("golden");
    QTest::addColumn<QStringList>("state");
    QTest::addColumn<int>("generation_warnings");
    QTest::newRow("filled.cmg") << Golden("filled.cmg") << kFilledState << 0;
    // The empty campaign opens without complaint; the three warnings come only when it is
    // generated with its values missing.
    QTest::newRow("empty.cmg") << Golden("empty.cmg") << kEmptyState << 3;
}

void TestForm1Opening::openAndGenerateGivesTheSameBytes() {
    QFETCH(QByteArray, golden);
    QFETCH(QStringList, state);
    QFETCH(int, generation_warnings);
    Folders folders;
    // The file is put outside the Campaigns folder on purpose, so that generating has to write a
    // copy and can be seen to leave the original alone.
    QVERIFY(WriteContents(folders.Elsewhere("bob.cmg"), golden));
    Form1Fixture form(QDir::toNativeSeparators(folders.program.path()).toStdString());
    // Fills the controls first, so that a value the opening fails to replace shows up as an "x" in
    // the comparison.
    TypeSomething(form);
    form.chosen = folders.Elsewhere("bob.cmg");
    form.Trigger("mnuopen");

    // The chooser came up exactly once, starting in the Campaigns folder beside the program and
    // not in the folder the file was taken from.
    QCOMPARE(form.chooser_asked,
             QList<QStringList>({{"Open Campaign",
                                  QDir::toNativeSeparators(folders.program.filePath("Campaigns")),
                                  "Campaign files (*.cmg)"}}));
    QCOMPARE(State(form), state);
    QVERIFY(Messages(form.services).isEmpty());

    form.Control<QPushButton>("Command1")->click();
    // Compared as bytes, so the order of the lines, the line ends and the encoding have to survive
    // the round trip along with the values.
    QCOMPARE(Contents(folders.Campaign("bob.cmg")), golden);
    // The closing note comes on top of the warnings: one message for filled.cmg, 3 + 1 = 4 for
    // empty.cmg.
    QCOMPARE(Messages(form.services).size(), generation_warnings + 1);
    // Opened from another folder, the campaign is copied into the Campaigns
    // folder, and the note says where from.
    QCOMPARE(Messages(form.services).last(),
             RecordedMessage("You new campaign is located at: " + folders.Campaign("bob.cmg") +
                                 "\nIt was copied from " + folders.Elsewhere("bob.cmg") +
                                 ", keeping that file's comments and other lines; that file "
                                 "itself is unchanged.",
                             64));
    QCOMPARE(Contents(folders.Elsewhere("bob.cmg")), golden);
}

void TestForm1Opening::cancelledDialogChangesNothing() {
    Form1Fixture form;
    TypeSomething(form);
    const QStringList before = State(form);
    form.Trigger("mnuopen");
    // No file was chosen in this test. The count proves that the chooser was shown, so the
    // unchanged state is due to the cancelling and not to a menu entry that did nothing.
    QCOMPARE(form.chooser_asked.size(), 1);
    QCOMPARE(State(form), before);
    QVERIFY(Messages(form.services).isEmpty());
}

// The warning in the language of the windows; "%1" stands for the file.
void TestForm1Opening::badFileWarnsAndChangesNothing_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");  // null: nothing is made
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("warning");
    // A well-formed file with a section and a key, neither of them a campaign's, so it is refused
    // for what it holds and not for its form.
    const QByteArray weather("[Weather]\r\nclouds=low\r\n");
    QTest::newRow("missing") << "en" << "gone.cmg" << QByteArray() << false
                             << "The campaign file %1 cannot be opened: it does not exist.";
    QTest::newRow("a folder") << "en" << "dir.cmg" << QByteArray() << true
                              << "The campaign file %1 cannot be opened: it is a folder, not a file.";
    QTest::newRow("not a campaign")
        << "en" << "win.ini" << weather << false
        << "The campaign file %1 cannot be opened: it holds none of the keys of a campaign file.";
    // The translated rows compare whole sentences, so both the frame of the message and the reason
    // inside it must be in the chosen language.
    QTest::newRow("missing, Russian") << "ru" << "gone.cmg" << QByteArray() << false
                                      << "Не удаётся открыть файл кампании %1: его не существует.";
    QTest::newRow("a folder, Polish")
        << "pl" << "dir.cmg" << QByteArray() << true
        << "Nie można otworzyć pliku kampanii %1: jest to folder, a nie plik.";
    QTest::newRow("not a campaign, Czech")
        << "cs" << "win.ini" << weather << false
        << "Soubor kampaně %1 nelze otevřít: neobsahuje žádný z klíčů souboru kampaně.";
    QTest::newRow("a folder, German")
        << "de" << "dir.cmg" << QByteArray() << true
        << "Die Kampagnendatei %1 kann nicht geöffnet werden: sie ist ein Ordner, keine Datei.";
}

void TestForm1Opening::badFileWarnsAndChangesNothing() {
    QFETCH(QString, language);
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, folder);
    QFETCH(QString, warning);
    // Chosen before the window is built, so that the window is made in this language from the
    // start.
    UseLanguage(language);
    Folders folders;
    const QString path = folders.Elsewhere(name);
    if (folder) {
        QVERIFY(QDir(folders.elsewhere.path()).mkdir(name));
    } else if (!bytes.isNull()) {
        // Only a null array means that no file is made. An empty array that is not null would
        // still create a file, with nothing in it.
        QVERIFY(WriteContents(path, bytes));
    }
    Form1Fixture form;
    TypeSomething(form);
    const QStringList before = State(form);
    form.chosen = path;
    form.Trigger("mnuopen");
    // A failed opening changes no control at all: what was typed before is still there, not
    // cleared and not half replaced.
    QCOMPARE(State(form), before);
    QCOMPARE(Messages(form.services), QList<RecordedMessage>({{warning.arg(path), 48}}));
}

void TestForm1Opening::valuesLongerThanTheirBoxesAreCut() {
    Folders folders;
    const QString path = folders.Elsewhere("a_long_campaign_file.cmg");
    // Each value tests one limit: the name is cut to 30 characters, "12" to "1", and the long
    // missions to 15, while ok.mis fits and passes whole. The aircraft and the pilot's name are
    // long too but are kept in full. The file's own name is also too long and becomes
    // "a_long_campaign".
    QVERIFY(WriteContents(path,
                          "[Campaign Global Info]\r\nallegiance=12\r\n"
                          "[Player]\r\naircraft=Sopwith Camel F.1 of No. 70 Squadron\r\nskill=4\r\n"
                          "[Pilot.0]\r\nname=A pilot name much longer than any box shows\r\n"
                          "[Campaign Mission List]\r\nmission.0=ok.mis\r\n"
                          "mission.1=much_too_long_name.mis\r\nmission.2=also_far_too_long.mis\r\n"
                          "[strings]\r\n\"campaign_name_string\"=The Longest Day of the Whole Campaign\r\n"));
    Form1Fixture form;
    form.chosen = path;
    form.Trigger("mnuopen");
    QCOMPARE(State(form),
             QStringList({"Text1=The Longest Day of the Whole C", "Text4=", "Text3=1",
                          "Text50=a_long_campaign", "Text51=",
                          "Combo1=Sopwith Camel F.1 of No. 70 Squadron", "Combo2=",
                          "List2=A pilot name much longer than any box shows",
                          "List1=ok.mis|much_too_long_n|also_far_too_lo"}));
    // One warning names every value cut, by its label and as it stood in the
    // file; the skill that is not offered has a warning of its own.
    QCOMPARE(Messages(form.services),
             QList<RecordedMessage>({
                 {"These values in " + path +
                      " are longer than their boxes hold and were cut to fit:\n"
                      "Campaign Name: \"The Longest Day of the Whole Campaign\", of which the "
                      "first 30 characters were kept.\n"
                      "Allegiance: \"12\", of which the first character was kept.\n"
                      "Mission Filename: \"much_too_long_name.mis\", of which the first 15 "
                      "characters were kept.\n"
                      "Mission Filename: \"also_far_too_long.mis\", of which the first 15 "
                      "characters were kept.\n"
                      "Save As: \"a_long_campaign_file\", of which the first 15 characters "
                      "were kept.",
                  48},
                 {"\"Skill\" in " + path + " is \"4\", which its box does not offer; nothing is chosen.",
                  48},
             }));
}

void TestForm1Opening::longValueIsCutBetweenCharacters_data() {
    QTest::addColumn<QString>("name");     // the campaign's name in the file
    QTest::addColumn<QString>("kept");     // what the box of 30 then holds
    QTest::addColumn<int>("characters");   // how many characters the warning says were kept
    const QString smile = QString::fromUtf8("\U0001F600");  // two UTF-16 units
    const QString e_acute = QString::fromUtf8("e\u0301");    // a letter and its accent
    // The 29 letters and the two units of the smile make 31. A cut at 30 units would leave half a
    // character, so the whole smile goes and 29 characters remain.
    QTest::newRow("a character of two units across the limit")
        << QString(29, 'a') + smile + "b" << QString(29, 'a') << 29;
    // Twenty smiles are 40 units. Fifteen of them fill the 30 units of the box exactly, and the
    // warning says 15 and not 30.
    QTest::newRow("characters of two units") << smile.repeated(20) << smile.repeated(15) << 15;
    // The name has 1 + 15 * 2 = 31 units. The 30th is an "e" whose accent would be lost, so the
    // cut falls after 1 + 14 * 2 = 29 units, which the player sees as 15 characters.
    QTest::newRow("letters with a combining accent")
        << "a" + e_acute.repeated(15) << "a" + e_acute.repeated(14) << 15;
}

// A value is cut between two characters as the player sees them, to what its
// box holds, and the warning counts them as the player does.
void TestForm1Opening::longValueIsCutBetweenCharacters() {
    QFETCH(QString, name);
    QFETCH(QString, kept);
    QFETCH(int, characters);
    Folders folders;
    const QString path = folders.Elsewhere("bob.cmg");
    // The three leading bytes are the UTF-8 byte order mark, by which the file itself tells its
    // encoding; without it the characters beyond ASCII could be read in another one.
    QVERIFY(WriteContents(path, "\xEF\xBB\xBF[strings]\r\n\"campaign_name_string\"=" + name.toUtf8() + "\r\n"));
    Form1Fixture form;
    form.chosen = path;
    form.Trigger("mnuopen");
    QCOMPARE(form.Control<QLineEdit>("Text1")->text(), kept);
    QCOMPARE(Messages(form.services),
             QList<RecordedMessage>({{"These values in " + path +
                                          " are longer than their boxes hold and were cut to fit:\n"
                                          "Campaign Name: \"" + name + "\", of which the first " +
                                          QString::number(characters) + " characters were kept.",
                                      48}}));
}

// Generated, opened, one mission corrected in place, generated again: the
// file differs from the first in that mission's line alone.
void TestForm1Opening::oneMissionChangedChangesOneLine() {
    Folders folders;
    // This time the file is already in the Campaigns folder under the name it will be saved as, so
    // generating writes over the very file that was opened.
    QVERIFY(WriteContents(folders.Campaign("bob.cmg"), Golden("filled.cmg")));
    Form1Fixture form(QDir::toNativeSeparators(folders.program.path()).toStdString());
    form.chosen = folders.Campaign("bob.cmg");
    form.Trigger("mnuopen");
    form.Control<QPushButton>("Command4")->click();  // Show Campaign Missions
    auto* missions = form.Control<QListWidget>("List1");
    // Rows count from 0 like the keys in the file, so row 1 is mission.1, bob02.mis.
    missions->setCurrentRow(1);
    QTest::keyClick(missions, Qt::Key_F2);
    auto* editor = missions->findChild<QLineEdit*>();
    QVERIFY(editor);
    // The cursor goes to the end, the last letter is deleted and "x" is typed, which makes
    // bob02.mix: the same length, one letter different.
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, "x");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the editor commits once back in the event loop
    form.Control<QPushButton>("Command1")->click();

    QByteArray expected = Golden("filled.cmg");
    expected.replace("mission.1=bob02.mis\r\n", "mission.1=bob02.mix\r\n");
    // Split into lines so that a failure reports the first line that differs, where comparing the
    // whole contents would give one long text.
    QCOMPARE(Contents(folders.Campaign("bob.cmg")).split('\n'), expected.split('\n'));
}

// A file edited by hand, opened and generated again unchanged: the
// simulator reads every value as it read it before.
void TestForm1Opening::handEditedFileKeepsWhatTheSimulatorReads_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("reads");  // what the simulator reads from it
    // Blanks and tabs around the key, the equals sign and the value do not count: "\tbob2 " is
    // read as "bob2". The blank inside "Op Dawn" stays.
    QTest::newRow("blanks around values")
        << QByteArray("[Campaign Global Info]\r\nallegiance = 1\r\nside = 1\r\nnext_campaign=\tbob2 \r\n"
                      "[Player]\r\naircraft= P51d\t\r\nskill = 2\r\n[Pilot.0]\r\nname=  Ace \r\n"
                      "[Campaign Mission List]\r\nmission.0=  a.mis\r\n"
                      "[strings]\r\n\"campaign_name_string\" = Op Dawn \r\n[generator]\r\nowner= Kim \r\n")
        << QStringList{"Campaign Global Info/allegiance=1", "Campaign Global Info/side=1",
                       "Campaign Global Info/next_campaign=bob2", "Player/aircraft=P51d", "Player/skill=2",
                       "Pilot.0/name=Ace", "Campaign Mission List/mission.0=a.mis",
                       "strings/\"campaign_name_string\"=Op Dawn", "generator/owner=Kim"};
    // A pair of equal quotes around the value, single or double, is taken off once. The inner ones
    // in "Al 'Ace' Bo" are part of the name and remain.
    QTest::newRow("quoted values")
        << QByteArray("[Campaign Global Info]\r\nallegiance='2'\r\nside=\"2\"\r\nnext_campaign=\"bob2\"\r\n"
                      "[Player]\r\naircraft=\"P51d\"\r\nskill='3'\r\n[Pilot.0]\r\nname=\"Al 'Ace' Bo\"\r\n"
                      "[strings]\r\n\"campaign_name_string\"='Op Dawn'\r\n")
        << QStringList{"Campaign Global Info/allegiance=2", "Campaign Global Info/side=2",
                       "Campaign Global Info/next_campaign=bob2", "Player/aircraft=P51d",
                       "Player/skill=3", "Pilot.0/name=Al 'Ace' Bo",
                       "strings/\"campaign_name_string\"=Op Dawn"};
    // A quote without its match is an ordinary character, so 'P51d keeps it and so does the value
    // that is a single quote. The blank after "Op' is still dropped.
    QTest::newRow("quotes that do not match")
        << QByteArray("[Campaign Global Info]\r\nallegiance=1\r\n[Player]\r\naircraft='P51d\r\n"
                      "skill=1\r\n[strings]\r\n\"campaign_name_string\"=\"Op' \r\n[generator]\r\nowner=\"\r\n")
        << QStringList{"Campaign Global Info/allegiance=1", "Player/aircraft='P51d", "Player/skill=1",
                       "strings/\"campaign_name_string\"=\"Op'", "generator/owner=\""};
    // A value ends at its first zero byte: "fire" is not read, and the owner is present but empty.
    // The length is given because a QByteArray made from the text alone would stop at the first
    // zero; 141 counts all the bytes, so it has to change with the text.
    QTest::newRow("a zero byte in a value")
        << QByteArray("[Campaign Global Info]\r\nallegiance=1\r\n[Player]\r\naircraft=Spit\0fire\r\n"
                      "skill=2\0\r\n[strings]\r\n\"campaign_name_string\"=Op\r\n[generator]\r\nowner=\0Kim\r\n",
                      141)
        << QStringList{"Campaign Global Info/allegiance=1", "Player/aircraft=Spit", "Player/skill=2",
                       "strings/\"campaign_name_string\"=Op", "generator/owner="};
}

void TestForm1Opening::handEditedFileKeepsWhatTheSimulatorReads() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, reads);
    Folders folders;
    const QString path = folders.Campaign("bob.cmg");
    QVERIFY(WriteContents(path, bytes));
    // Checks the row itself first: the expected values must be what is read from the file before
    // the window has touched it.
    QCOMPARE(SimulatorReads(path), reads);

    Form1Fixture form(QDir::toNativeSeparators(folders.program.path()).toStdString());
    form.chosen = path;
    form.Trigger("mnuopen");
    QVERIFY(Messages(form.services).isEmpty());
    form.Control<QPushButton>("Command1")->click();
    // The file was opened from where it is saved, so the note gives the place alone, without the
    // sentence about a copy.
    QCOMPARE(Messages(form.services),
             QList<RecordedMessage>({{"You new campaign is located at: " + path, 64}}));
    const QStringList written = SimulatorReads(path);
    // Looks for each old value instead of comparing the lists, because the written file may hold
    // keys that the edited one lacked.
    for (const QString& value : reads) {
        QVERIFY2(written.contains(value), qPrintable(value + " is read differently from the written file"));
    }
}

void TestForm1Opening::commandLine_data() {
    QTest::addColumn<QStringList>("campaigns");  // %1 stands for the golden file's path,
                                                 // %2 for a file that does not exist
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QStringList>("messages");
    const QString missing = "The campaign file %2 cannot be opened: it does not exist.";
    QTest::newRow("no file") << QStringList() << false << QStringList();
    QTest::newRow("one file") << QStringList{"%1"} << true << QStringList();
    QTest::newRow("one file that cannot be opened") << QStringList{"%2"} << false
                                                    << QStringList{missing};
    // The further files are only named and never tried, so other.cmg brings no warning about being
    // missing although it does not exist.
    QTest::newRow("two files: the first is opened")
        << QStringList{"%1", "other.cmg"} << true
        << QStringList{"Kestavon opens one campaign file at a time; only %1 was opened, not "
                       "other.cmg."};
    QTest::newRow("three files: the first is opened")
        << QStringList{"%1", "a.cmg", "b.cmg"} << true
        << QStringList{"Kestavon opens one campaign file at a time; only %1 was opened, not a.cmg "
                       "and b.cmg."};
    // The second file here is the good one, yet it is not opened in place of the first: a failure
    // ends the attempt and leaves the window untouched.
    QTest::newRow("two files: the first cannot be opened")
        << QStringList{"%2", "%1"} << false
        << QStringList{missing, "Kestavon opens one campaign file at a time; none was opened: %2 "
                                "could not be opened, and %1 was not tried."};
    QTest::newRow("four files: the first cannot be opened")
        << QStringList{"%2", "%1", "a.cmg", "b.cmg"} << false
        << QStringList{missing, "Kestavon opens one campaign file at a time; none was opened: %2 "
                                "could not be opened, and %1, a.cmg and b.cmg were not tried."};
}

void TestForm1Opening::commandLine() {
    QFETCH(QStringList, campaigns);
    QFETCH(bool, opens);
    QFETCH(QStringList, messages);
    Folders folders;
    const QString path = folders.Elsewhere("bob.cmg");
    // This name is never written to, so it stands for the missing file.
    const QString gone = folders.Elsewhere("empty.cmg");
    QVERIFY(WriteContents(path, Golden("filled.cmg")));
    Form1Fixture form;
    // replaceInStrings changes the list in place and returns it, so the second replacement works
    // on the result of the first.
    form.window->OpenFromCommandLine(campaigns.replaceInStrings("%1", path).replaceInStrings("%2", gone));
    QCOMPARE(State(form), opens ? kFilledState : kUntouchedState);
    QList<RecordedMessage> expected;
    for (const QString& message : messages) {
        // Uses replace and not arg, which fills the lowest marker present: in a message that has
        // only %2, arg(path) would put the wrong file there. The copy is needed because replace
        // changes the string it is called on.
        expected.append({QString(message).replace("%1", path).replace("%2", gone), 48});
    }
    QCOMPARE(Messages(form.services), expected);
}

void TestForm1Opening::dropOnTheWindow_data() {
    QTest::addColumn<QString>("target");  // empty: the window itself
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("offered");     // the actions the drag allows
    QTest::addColumn<int>("held");        // the keys held down
    QTest::addColumn<int>("proposed");    // the action the drag proposes with them
    QTest::addColumn<int>("taken");       // the window's answer
    QTest::addColumn<QString>("save_as");  // empty: the file is not opened
    const int copy = Qt::CopyAction;
    const int move = Qt::MoveAction;
    const int link = Qt::LinkAction;
    const int any = copy | move | link;
    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    const int ctrl_shift = Qt::ControlModifier | Qt::ShiftModifier;
    QTest::newRow("on the window") << "" << "bob.cmg" << copy << none << copy << copy << "bob";
    QTest::newRow("on a text box, which takes text drops")
        << "Text1" << "bob.cmg" << copy << none << copy << copy << "bob";
    // The extension is recognised whatever its case, and the name is taken over as it is written,
    // so the box shows BOB.
    QTest::newRow("extension in capitals")
        << "Text51" << "BOB.CMG" << copy << none << copy << copy << "BOB";
    // Refused quietly: the answer is to ignore the drop, the controls stay as they were and no
    // message appears.
    QTest::newRow("another kind of file")
        << "" << "bob.txt" << copy << none << copy << int(Qt::IgnoreAction) << "";
    // Shift-drag in the Windows file manager: the source would delete the
    // file the window took as a move.
    QTest::newRow("a move proposed, a copy allowed")
        << "" << "bob.cmg" << any << shift << move << copy << "bob";
    QTest::newRow("a move proposed over a text box")
        << "Text1" << "bob.cmg" << any << shift << move << copy << "bob";
    // No copy is allowed here, so the window answers with a link, the other action that leaves the
    // source file in place.
    QTest::newRow("a move proposed, a link allowed")
        << "" << "bob.cmg" << (move | link) << shift << move << link << "bob";
    QTest::newRow("a link proposed") << "" << "bob.cmg" << any << ctrl_shift << link << link << "bob";
    // With nothing but a move on offer the window takes nothing at all, since accepting would let
    // the source remove the file.
    QTest::newRow("only a move allowed")
        << "" << "bob.cmg" << move << none << move << int(Qt::IgnoreAction) << "";
    // A text box accepts drops of its own, so the refusal has to hold there too and not only on
    // the bare window.
    QTest::newRow("only a move allowed, over a text box")
        << "Text1" << "bob.cmg" << move << none << move << int(Qt::IgnoreAction) << "";
}

void TestForm1Opening::dropOnTheWindow() {
    QFETCH(QString, target);
    QFETCH(QString, name);
    QFETCH(int, offered);
    QFETCH(int, held);
    QFETCH(int, proposed);
    QFETCH(int, taken);
    QFETCH(QString, save_as);
    const auto offered_actions = Qt::DropActions(offered);
    const auto held_keys = Qt::KeyboardModifiers(held);
    {
        // The row proposes what it says it does.
        QMimeData data;
        // Qt works out the proposed action from the actions offered and the keys held. This event
        // is built but never sent; it only confirms that the row describes a drag that can happen.
        QDropEvent probe(QPointF(), offered_actions, &data, Qt::LeftButton, held_keys);
        QCOMPARE(int(probe.proposedAction()), proposed);
    }
    Folders folders;
    const QString path = folders.Elsewhere(name);
    QVERIFY(WriteContents(path, Golden("filled.cmg")));
    Form1Fixture form;
    // A drop on a control has to end in the same result as one on the window, so the rows differ
    // only in where the file is let go.
    QWidget* on = target.isEmpty() ? form.window.get() : form.Control<QWidget>(target);
    QCOMPARE(int(DropFile(on, path, offered_actions, held_keys)), taken);
    QStringList expected = kUntouchedState;
    if (!save_as.isEmpty()) {
        expected = kFilledState;
        // Text50 follows the name of the dropped file, so BOB.CMG needs BOB here; for bob.cmg the
        // replacement changes nothing.
        expected.replaceInStrings("Text50=bob", "Text50=" + save_as);
    }
    QCOMPARE(State(form), expected);
    QVERIFY(Messages(form.services).isEmpty());
}

QTEST_MAIN(TestForm1Opening)
#include "tst_form1_opening.moc"
