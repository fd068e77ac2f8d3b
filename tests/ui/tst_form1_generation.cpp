// Generate Campaign from the main window, end to end: values typed into the
// controls, lists built with their buttons, the command run from the button
// or the menu, and the campaign file written under a temporary application
// folder compared byte for byte with the core's golden files, in every
// language of the windows: nothing written into the file is translated,
// while the warnings, questions and notes of the campaign core speak the
// language.

#include "application_setup.h"
#include "campaign_files.h"
#include "form1_fixture.h"
#include "language.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

using namespace kestavon;

namespace {

// Each pair is a message's text and the number recorded with it, and the tests compare both: the
// four warnings carry 48, the stop note below 16, and the note about a written file 64.
const RecordedMessage kNoName = {"You must enter a campaign name!", 48};
const RecordedMessage kNoAllegiance = {"You must enter an allegiance code!", 48};
const RecordedMessage kNoAircraft = {"You must enter a player aircraft!", 48};
const RecordedMessage kNoFileName = {"You must enter a file name!", 48};
// Compared character for character, the double space included. The test of the missing folder
// appends a line to this text, so a change here changes that expectation too.
const RecordedMessage kTrouble = {
    "Trouble encountered whe comleing the task.  Either caused by too many blank text fields "
    "or a tamped folder system.",
    16};

// Types text key by key; keys beyond ASCII arrive as a key with its text,
// as from a keyboard layout that has them.
void Type(QWidget* widget, const QString& text) {
    for (const QChar character : text) {
        // Below 0x80 the Latin-1 byte equals the character's code, so "J" (0x4A) can go through
        // keyClick, while "ü" (0xFC) takes the other branch.
        if (character.unicode() < 0x80) {
            QTest::keyClick(widget, character.toLatin1());
        } else {
            // No key code is needed: a line edit inserts the text the event carries.
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
        }
    }
}

// Sends a real press and release at the middle of the button.
void Click(Form1Fixture& form, const char* button) {
    QTest::mouseClick(form.Control<QPushButton>(button), Qt::LeftButton);
}

// Types the entry of the golden file "filled.cmg" the way a user would,
// panel by panel, and leaves the Campaign Missions panel showing.
void TypeFilledEntry(Form1Fixture& form) {
    // These values have to match what filled.cmg holds; changing one means changing the golden
    // file as well.
    QTest::keyClicks(form.Control<QLineEdit>("Text1"), "Battle of Britain");
    QTest::keyClicks(form.Control<QLineEdit>("Text4"), "bob2");
    QTest::keyClicks(form.Control<QLineEdit>("Text3"), "1");
    Click(form, "Command3");  // Show Player Variables
    // The box is editable, so keys sent to it reach its edit field and the aircraft is typed, not
    // picked.
    QTest::keyClicks(form.Control<QComboBox>("Combo1"), "Spitfire_MkI");
    // Picked by position, the second entry, so the step works whatever language the entries are
    // shown in.
    form.Control<QComboBox>("Combo2")->setCurrentIndex(1);
    // Keys are added to what a box already holds, so this relies on Command6 emptying Text5 after
    // each pilot; otherwise the second one would be added as "AceBiggles". The order of adding is
    // the order expected in the file.
    for (const char* pilot : {"Ace", "Biggles"}) {
        QTest::keyClicks(form.Control<QLineEdit>("Text5"), pilot);
        Click(form, "Command6");
    }
    Click(form, "Command4");  // Show Campaign Missions
    for (const char* mission : {"bob01.mis", "bob02.mis", "bob03.mis"}) {
        QTest::keyClicks(form.Control<QLineEdit>("Text2"), mission);
        Click(form, "Command2");
    }
    // Entered without an extension: the tests then look for Campaigns/bob.cmg.
    QTest::keyClicks(form.Control<QLineEdit>("Text50"), "bob");
    // Goes through Type because keyClicks narrows each character to a single byte, which suits
    // ASCII text only. The name brings a character beyond ASCII into the comparison with the
    // golden file.
    Type(form.Control<QLineEdit>("Text51"), QString::fromUtf8("J\u00fcrgen"));
}

}  // namespace

// Each test makes its own temporary folder and its own window on it, so no files pass from one
// test to the next. A slot ending in _data fills the table of rows for the test it is named after,
// and Qt Test runs that test once for each row.
class TestForm1Generation : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ConfigureApplication(); }
    // Runs after every row, a failed one too.
    void cleanup() {
        // The language outlasts the window. Without going back to English, the tests that expect
        // English texts and set no language themselves would fail after a row in another one.
        UseLanguage(QStringLiteral("en"));
        // The test function has returned by now and its window is destroyed with it, so a window
        // still alive was left behind.
        QCOMPARE(LiveWindows(), QStringList());
    }

    void filledWindow_data();
    void filledWindow();
    void onlySaveAs_data();
    void onlySaveAs();
    void nothingEntered_data();
    void nothingEntered();
    void warningsSpeakTheLanguage_data();
    void warningsSpeakTheLanguage();
    void campaignsFolderMissing();
    void anotherCampaignIsReplacedOnlyWhenAsked_data();
    void anotherCampaignIsReplacedOnlyWhenAsked();
    void questionSpeaksTheLanguage_data();
    void questionSpeaksTheLanguage();
    void openedCampaignIsWrittenWithoutAsking();

private:
    // Kept out of the slots, as Qt Test would run a private slot as a test of its own.
    void AddTriggers();
    void Generate(Form1Fixture& form);
};

void TestForm1Generation::AddTriggers() {
    QTest::addColumn<bool>("from_menu");
    QTest::newRow("Command1 button") << false;
    QTest::newRow("gencam menu entry") << true;
}

void TestForm1Generation::Generate(Form1Fixture& form) {
    // Reads the current row of whichever test is running, so a test may call this only if its
    // table has a from_menu column; the others click Command1 directly.
    QFETCH(bool, from_menu);
    if (from_menu) {
        form.Trigger("gencam");
    } else {
        Click(form, "Command1");
    }
}

// The same file in each language, from the button and from the menu: the
// golden file is the one the English window writes. The note about the file
// speaks the language, the path at its place.
void TestForm1Generation::filledWindow_data() {
    QTest::addColumn<bool>("from_menu");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("located");  // the note, "%1" for the path
    const std::pair<const char*, const char*> notes[] = {
        {"en", "You new campaign is located at: %1"},
        {"ru", "Ваша новая кампания находится здесь: %1"},
        {"pl", "Twoja nowa kampania znajduje się tutaj: %1"},
        {"cs", "Vaše nová kampaň je uložena zde: %1"},
        {"de", "Ihre neue Kampagne befindet sich hier: %1"},
    };
    // Two rows for each of the five languages, ten in all, named for instance "gencam menu entry,
    // de", so that a failure tells both the road and the language.
    for (const auto& [language, note] : notes) {
        QTest::addRow("Command1 button, %s", language)
            << false << QString::fromLatin1(language) << QString::fromUtf8(note);
        QTest::addRow("gencam menu entry, %s", language)
            << true << QString::fromLatin1(language) << QString::fromUtf8(note);
    }
}

void TestForm1Generation::filledWindow() {
    QFETCH(QString, language);
    QFETCH(QString, located);
    // Set before the window is made, so that the window is built in this language.
    UseLanguage(language);
    QTemporaryDir folder;
    // Generate does not make this folder itself; without it nothing is written, as
    // campaignsFolderMissing shows.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Campaigns")));
    // Declared after the folder, the window is destroyed before the folder is removed.
    Form1Fixture form(folder.path().toStdString());
    // The window does speak the language.
    QCOMPARE(form.Control<QPushButton>("Command1")->text() == QStringLiteral("Generate Campaign"),
             language == QStringLiteral("en"));
    TypeFilledEntry(form);
    Generate(form);

    // The note shows the path with the separators of the platform, so the expected path is
    // converted in the same way.
    const QString path = QDir::toNativeSeparators(folder.filePath(QStringLiteral("Campaigns/bob.cmg")));
    QCOMPARE(Contents(path), Golden("filled.cmg"));
    // The whole list is compared, so this also proves that a filled window gives no warning.
    QCOMPARE(Messages(form.services), QList<RecordedMessage>({{located.arg(path), 64}}));
}

void TestForm1Generation::onlySaveAs_data() { AddTriggers(); }

// A missing name, allegiance or aircraft warns but does not stop the writing: three warnings come
// first, in this order, then the note about the file.
void TestForm1Generation::onlySaveAs() {
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Campaigns")));
    Form1Fixture form(folder.path().toStdString());
    QTest::keyClicks(form.Control<QLineEdit>("Text50"), "bob");
    Generate(form);

    const QString path = QDir::toNativeSeparators(folder.filePath(QStringLiteral("Campaigns/bob.cmg")));
    QCOMPARE(Contents(path), Golden("empty.cmg"));
    QCOMPARE(Messages(form.services),
             QList<RecordedMessage>({kNoName, kNoAllegiance, kNoAircraft,
                                     {"You new campaign is located at: " + path, 64}}));
}

void TestForm1Generation::nothingEntered_data() { AddTriggers(); }

// The missing file name is what stops the command: its warning comes fourth, after the three that
// onlySaveAs gets too, and the stop note follows in place of the note about the file.
void TestForm1Generation::nothingEntered() {
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Campaigns")));
    Form1Fixture form(folder.path().toStdString());
    Generate(form);
    QCOMPARE(Messages(form.services),
             QList<RecordedMessage>({kNoName, kNoAllegiance, kNoAircraft, kNoFileName, kTrouble}));
    // The entries "." and ".." are not counted, so even an unfinished file left behind would fail
    // this.
    QVERIFY(QDir(folder.filePath(QStringLiteral("Campaigns"))).isEmpty());
}

// Nothing entered: the warnings of the empty values, then the stop note, each
// in the language.
void TestForm1Generation::warningsSpeakTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("en") << "en"
                        << QStringList{kNoName.first, kNoAllegiance.first, kNoAircraft.first,
                                       kNoFileName.first, kTrouble.first};
    QTest::newRow("ru") << "ru"
                        << QStringList{"Введите имя кампании!", "Введите код стороны!",
                                       "Введите самолёт игрока!", "Введите имя файла!",
                                       "При выполнении задачи возникла ошибка. Причиной могут быть "
                                       "незаполненные текстовые поля или изменённая структура папок."};
    QTest::newRow("pl") << "pl"
                        << QStringList{"Musisz wpisać nazwę kampanii!", "Musisz wpisać kod sojuszu!",
                                       "Musisz wpisać samolot gracza!", "Musisz wpisać nazwę pliku!",
                                       "Podczas wykonywania zadania wystąpił problem. Przyczyną mogą być "
                                       "puste pola tekstowe lub zmieniona struktura folderów."};
    QTest::newRow("cs") << "cs"
                        << QStringList{"Musíte zadat název kampaně!", "Musíte zadat kód strany!",
                                       "Musíte zadat letoun hráče!", "Musíte zadat název souboru!",
                                       "Při provádění úlohy došlo k potížím. Příčinou mohou být "
                                       "nevyplněná textová pole nebo pozměněná struktura složek."};
    QTest::newRow("de") << "de"
                        << QStringList{"Sie müssen einen Kampagnennamen eingeben!",
                                       "Sie müssen eine Seitenkennung eingeben!",
                                       "Sie müssen ein Spielerflugzeug eingeben!",
                                       "Sie müssen einen Dateinamen eingeben!",
                                       "Beim Ausführen der Aufgabe ist ein Problem aufgetreten. Ursache "
                                       "sind entweder leere Textfelder oder eine veränderte Ordnerstruktur."};
}

void TestForm1Generation::warningsSpeakTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    UseLanguage(language);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Campaigns")));
    Form1Fixture form(folder.path().toStdString());
    Click(form, "Command1");
    // Only the texts change with the language; the numbers stay 48 for the four warnings and 16
    // for the stop note.
    const QList<RecordedMessage> expected{{texts[0], 48}, {texts[1], 48}, {texts[2], 48},
                                          {texts[3], 48}, {texts[4], 16}};
    QCOMPARE(Messages(form.services), expected);
    QVERIFY(QDir(folder.filePath(QStringLiteral("Campaigns"))).isEmpty());
}

// The Campaigns folder is left out on purpose, and every value is entered, so that the missing
// folder is the one thing that can stop the command.
void TestForm1Generation::campaignsFolderMissing() {
    QTemporaryDir folder;
    Form1Fixture form(folder.path().toStdString());
    TypeFilledEntry(form);
    Click(form, "Command1");
    // The stop note, and under it the folder that is missing.
    const QString campaigns = QDir::toNativeSeparators(folder.filePath(QStringLiteral("Campaigns")));
    QCOMPARE(Messages(form.services),
             QList<RecordedMessage>(
                 {{kTrouble.first + "\nThe folder " + campaigns + " does not exist.", kTrouble.second}}));
    // The missing folder is reported, not created: the application folder is as empty as before.
    QVERIFY(QDir(folder.path()).isEmpty());
}

void TestForm1Generation::anotherCampaignIsReplacedOnlyWhenAsked_data() {
    QTest::addColumn<bool>("replace");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Replace") << true;
}

// A campaign under the Save As name that the window never opened nor wrote:
// one question, naming the file and its campaign; Cancel keeps the file and
// shows no stop note.
void TestForm1Generation::anotherCampaignIsReplacedOnlyWhenAsked() {
    QFETCH(bool, replace);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Campaigns")));
    const QString path = QDir::toNativeSeparators(folder.filePath(QStringLiteral("Campaigns/bob.cmg")));
    // Put there before the window exists, so the window has neither opened nor written it. The
    // result is checked because without the file no question would be due.
    QVERIFY(WriteContents(path, Golden("filled.cmg")));
    Form1Fixture form(folder.path().toStdString());
    // Set ahead of the click, since the question is asked and answered while the click is handled.
    form.services.answer = replace;
    // The name, the allegiance, the aircraft and the file name are all given, so no warning mixes
    // with the messages checked below. "Kanalkampf" differs from the name in the existing file,
    // which shows afterwards whose campaign the file holds.
    QTest::keyClicks(form.Control<QLineEdit>("Text1"), "Kanalkampf");
    QTest::keyClicks(form.Control<QLineEdit>("Text3"), "2");
    QTest::keyClicks(form.Control<QLineEdit>("Text50"), "bob");
    Click(form, "Command3");
    QTest::keyClicks(form.Control<QComboBox>("Combo1"), "Bf109E");
    Click(form, "Command1");

    // The campaign named is the one read from the existing file, not the one typed into the
    // window.
    QCOMPARE(Questions(form.services),
             QStringList("The campaign file " + path +
                         " already exists and holds the campaign \"Battle of Britain\". Replace it "
                         "with the campaign in this window?"));
    QCOMPARE(Actions(form.services), QStringList("Replace"));
    if (replace) {
        QCOMPARE(Messages(form.services),
                 QList<RecordedMessage>({{"You new campaign is located at: " + path, 64}}));
        // No golden file exists for these values, so the line with the new name stands for the
        // replaced contents.
        QVERIFY(Contents(path).contains("\"campaign_name_string\"=Kanalkampf\r\n"));
    } else {
        QCOMPARE(Messages(form.services), QList<RecordedMessage>());
        QCOMPARE(Contents(path), Golden("filled.cmg"));
    }
}

// The question before another campaign is replaced, and its button, in the
// language; "%1" stands for the file.
void TestForm1Generation::questionSpeaksTheLanguage_data() {
    // The campaign's name is the same in every row, as it comes from the file; the words and the
    // quotation marks around it follow the language.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("action");
    QTest::newRow("en") << "en"
                        << "The campaign file %1 already exists and holds the campaign \"Battle of "
                           "Britain\". Replace it with the campaign in this window?"
                        << "Replace";
    QTest::newRow("ru") << "ru"
                        << "Файл кампании %1 уже существует и содержит кампанию «Battle of Britain». "
                           "Заменить его кампанией из этого окна?"
                        << "Заменить";
    QTest::newRow("pl") << "pl"
                        << "Plik kampanii %1 już istnieje i zawiera kampanię „Battle of Britain”. "
                           "Zastąpić go kampanią z tego okna?"
                        << "Zastąp";
    QTest::newRow("cs") << "cs"
                        << "Soubor kampaně %1 již existuje a obsahuje kampaň „Battle of Britain“. "
                           "Nahradit jej kampaní z tohoto okna?"
                        << "Nahradit";
    QTest::newRow("de") << "de"
                        << "Die Kampagnendatei %1 ist bereits vorhanden und enthält die Kampagne "
                           "„Battle of Britain“. Durch die Kampagne in diesem Fenster ersetzen?"
                        << "Ersetzen";
}

void TestForm1Generation::questionSpeaksTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, question);
    QFETCH(QString, action);
    UseLanguage(language);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Campaigns")));
    const QString path = QDir::toNativeSeparators(folder.filePath(QStringLiteral("Campaigns/bob.cmg")));
    QVERIFY(WriteContents(path, Golden("filled.cmg")));
    Form1Fixture form(folder.path().toStdString());
    // Cancel, so that the file can be compared unchanged at the end.
    form.services.answer = false;
    // Only the file name is entered. The empty values may bring their warnings, so this test looks
    // at the questions and leaves the messages alone.
    QTest::keyClicks(form.Control<QLineEdit>("Text50"), "bob");
    Click(form, "Command1");
    QCOMPARE(Questions(form.services), QStringList(question.arg(path)));
    QCOMPARE(Actions(form.services), QStringList(action));
    QCOMPARE(Contents(path), Golden("filled.cmg"));
}

// Opened from the Campaigns folder and generated under its own name, the
// campaign is the window's own: nothing is asked.
void TestForm1Generation::openedCampaignIsWrittenWithoutAsking() {
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Campaigns")));
    const QString path = QDir::toNativeSeparators(folder.filePath(QStringLiteral("Campaigns/bob.cmg")));
    QVERIFY(WriteContents(path, Golden("filled.cmg")));
    Form1Fixture form(folder.path().toStdString());
    // The file chooser's answer has to be in place before the menu entry asks for it.
    form.chosen = path;
    form.Trigger("mnuopen");
    // Nothing is typed into Save As: opening the file has to fill in "bob", or the command would
    // stop for want of a file name.
    Click(form, "Command1");
    QCOMPARE(Questions(form.services), QStringList());
    QCOMPARE(Messages(form.services),
             QList<RecordedMessage>({{"You new campaign is located at: " + path, 64}}));
    // Reading the campaign into the window and writing it out again gives back the same bytes, so
    // opening loses nothing that the file holds.
    QCOMPARE(Contents(path), Golden("filled.cmg"));
}

// Makes the main function, with a QApplication for the windows, and runs the slots. The moc file
// is included after it because the class is declared in a source file, not in a header.
QTEST_MAIN(TestForm1Generation)
#include "tst_form1_generation.moc"
