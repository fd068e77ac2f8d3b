// Adding mission files by their names: from Add Mission Files in the Main
// menu, the mission list's context menu and its shortcut, through the
// chooser of several files, and by dropping files on the list; the order
// kept, names too long for the mission box refused in one warning, the
// folder they came from becoming the missions folder.

#include "application_setup.h"
#include "campaign_files.h"
#include "file_chooser.h"
#include "form1_fixture.h"
#include "language.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace kestavon;

namespace {

// Reads the rows from the widget itself, top to bottom, so a comparison with its result checks the
// order and any repeats as well as the names. An empty list gives an empty QStringList.
QStringList Items(const Form1Fixture& form) {
    const auto* list = form.Control<QListWidget>("List1");
    QStringList items;
    for (int row = 0; row < list->count(); ++row) items << list->item(row)->text();
    return items;
}

// Only joins names to the folder's path. It creates nothing on disk, so the tests that go through
// the chooser run on names of files that do not exist.
QStringList PathsIn(const QTemporaryDir& folder, const QStringList& names) {
    QStringList paths;
    for (const QString& name : names) paths << folder.filePath(name);
    return paths;
}

// Called first by the tests that type names, press the shortcut or drop files on the list; those
// that only trigger the menu entry do without it.
void ShowMissionsPanel(Form1Fixture& form) {
    QTest::mouseClick(form.Control<QWidget>("Command4"), Qt::LeftButton);
}

// The text must match exactly, the & of the mnemonic included. Gives null when the list has no
// such action, so the caller has to check before using the result.
QAction* ListAction(Form1Fixture& form, const QString& text) {
    for (QAction* action : form.Control<QListWidget>("List1")->actions()) {
        if (action->text() == text) return action;
    }
    return nullptr;
}

// Both texts end in a line break because the refused names follow, one to a line. This one goes
// with a single refused name, the next with two or more.
const QString kTooLongOne =
    "This file name is longer than the 15 characters a mission filename may have, so it was not "
    "added to the list:\n";
const QString kTooLongMany =
    "These file names are longer than the 15 characters a mission filename may have, so they were "
    "not added to the list:\n";

}  // namespace

class TestMissionFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ConfigureApplication(); }
    // Runs after each test, when the form local to it has been destroyed, so a window still alive
    // at this point fails the test that left it.
    void cleanup() { QCOMPARE(LiveWindows(), QStringList()); }

    void chosenNamesAreAppendedInTheChoosersOrder_data();
    void chosenNamesAreAppendedInTheChoosersOrder();
    void theCommandIsOnTheListsContextMenuAndItsShortcut();
    void addingShowsTheMissionsPanel_data();
    void addingShowsTheMissionsPanel();
    void theDialogKeepsTheOrderTyped_data();
    void theDialogKeepsTheOrderTyped();
    void theChooserStartsInTheApplicationFolderThenTheMissionsFolder();
    void cancellingAddsNothingAndKeepsTheFolder();
    void addingIsAChangeNotYetWritten();
    void droppedFilesAreAddedAndTheirFolderKept();
    void aCampaignDroppedOnTheListStillOpens();
    void droppedFilesAreNeverMoved_data();
    void droppedFilesAreNeverMoved();
};

void TestMissionFiles::chosenNamesAreAppendedInTheChoosersOrder_data() {
    QTest::addColumn<QStringList>("before");  // typed and added first
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("warning");  // empty: none

    // The names are deliberately out of alphabetical order: a list that sorted them would give a,
    // b, c and fail.
    QTest::newRow("in the order given") << QStringList{} << QStringList{"c.mis", "a.mis", "b.mis"}
                                        << QStringList{"c.mis", "a.mis", "b.mis"} << QString();
    QTest::newRow("after the typed ones, repeats kept")
        << QStringList{"a.mis"} << QStringList{"a.mis", "b.mis"}
        << QStringList{"a.mis", "a.mis", "b.mis"} << QString();
    // The limit counts the extension: 11 letters and the 4 characters of ".mis" make exactly 15.
    QTest::newRow("fifteen characters fit")
        << QStringList{} << QStringList{"abcdefghijk.mis"} << QStringList{"abcdefghijk.mis"} << QString();
    // One letter more makes 16. The refused name stands between two good ones, to show that it
    // stops neither the one before it nor the one after.
    QTest::newRow("sixteen do not") << QStringList{} << QStringList{"a.mis", "abcdefghijkl.mis", "b.mis"}
                                    << QStringList{"a.mis", "b.mis"}
                                    << kTooLongOne + "abcdefghijkl.mis";
    // Names of 18 and 17 characters, the second in Cyrillic, with a short one between them. Both
    // refused names come in one message, in the order chosen, while x.mis is still added.
    QTest::newRow("every one too long in one warning")
        << QStringList{} << QStringList{"Dover_Patrol_1.mis", "x.mis", QString::fromUtf8("Угроза_Москве.mis")}
        << QStringList{"x.mis"}
        << kTooLongMany + "Dover_Patrol_1.mis\n" + QString::fromUtf8("Угроза_Москве.mis");
}

void TestMissionFiles::chosenNamesAreAppendedInTheChoosersOrder() {
    QFETCH(QStringList, before);
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, items);
    QFETCH(QString, warning);
    QTemporaryDir folder;
    Form1Fixture form;
    ShowMissionsPanel(form);
    // These go through the entry box and its button, so the row "after the typed ones" mixes both
    // ways of adding in one list.
    for (const QString& name : before) {
        form.Control<QLineEdit>("Text2")->setText(name);
        QTest::mouseClick(form.Control<QWidget>("Command2"), Qt::LeftButton);
    }
    // The fixture's chooser answers with these paths, so they have to be set before the command is
    // triggered.
    form.chosen_files = PathsIn(folder, chosen);
    form.Trigger("mnumissionfiles");
    QCOMPARE(Items(form), items);
    // Without a warning the expected list is empty, so a message of any kind fails the row.
    const QList<RecordedMessage> expected =
        warning.isEmpty() ? QList<RecordedMessage>{} : QList<RecordedMessage>{{warning, 48}};
    QCOMPARE(Messages(form.services), expected);
    // Neither a typed name nor a chosen or refused one may be left behind in the entry box.
    QVERIFY(form.Control<QLineEdit>("Text2")->text().isEmpty());
}

void TestMissionFiles::theCommandIsOnTheListsContextMenuAndItsShortcut() {
    QTemporaryDir folder;
    Form1Fixture form;
    ShowMissionsPanel(form);
    QAction* add = ListAction(form, "Add &Mission Files...");
    // QVERIFY leaves the test when the action is null, which keeps the next line from
    // dereferencing it.
    QVERIFY(add);
    QCOMPARE(add->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    // With this policy Qt builds the context menu from the widget's own actions, the same ones
    // ListAction searched. Under another policy the action could be in that list and still not
    // appear in the menu.
    QCOMPARE(form.Control<QListWidget>("List1")->contextMenuPolicy(), Qt::ActionsContextMenu);

    form.chosen_files = PathsIn(folder, {"one.mis"});
    auto* list = form.Control<QListWidget>("List1");
    // Qt gives shortcuts to the active window only, so the window must be active and the list
    // focused before the key is sent.
    form.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.window.get()));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_M, Qt::ControlModifier);
    // A different name for the second run tells the two apart: one.mis came by the shortcut,
    // two.mis by the action itself.
    form.chosen_files = PathsIn(folder, {"two.mis"});
    add->trigger();
    QCOMPARE(Items(form), (QStringList{"one.mis", "two.mis"}));
    QCOMPARE(form.files_chooser_asked.size(), 2);
    // Each asking is recorded as a list of strings: the title is the first, the starting folder
    // the second, read with at(1) in other tests.
    QCOMPARE(form.files_chooser_asked.front().front(), QStringLiteral("Add Mission Files"));
}

// The player sees what was added, whichever panel was shown; cancelling
// leaves the panels as they were.
void TestMissionFiles::addingShowsTheMissionsPanel_data() {
    QTest::addColumn<QString>("pressed");  // the panel button pressed before; empty: none
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QStringList>("visible");  // the panels and their buttons shown after
    const QStringList missions{"Frame2", "Command3", "Command8"};
    QTest::newRow("from the general panel") << QString() << QStringList{"a.mis"} << missions;
    QTest::newRow("from the player panel")
        << "Command3" << QStringList{"a.mis"} << QStringList{"Frame2", "Command7", "Command8"};
    QTest::newRow("names too long are still shown refused")
        << QString() << QStringList{"much_too_long_name.mis"} << missions;
    QTest::newRow("cancelled") << QString() << QStringList{} << QStringList{"Frame1", "Command3", "Command4"};
    QTest::newRow("cancelled on the player panel")
        << "Command3" << QStringList{} << QStringList{"Frame3", "Command7", "Command4"};
}

void TestMissionFiles::addingShowsTheMissionsPanel() {
    QFETCH(QString, pressed);
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, visible);
    QTemporaryDir folder;
    Form1Fixture form;
    if (!pressed.isEmpty()) QTest::mouseClick(form.Control<QWidget>(qPrintable(pressed)), Qt::LeftButton);
    form.chosen_files = PathsIn(folder, chosen);
    form.Trigger("mnumissionfiles");
    QStringList shown;
    for (const char* name : {"Frame1", "Frame2", "Frame3", "Command3", "Command7", "Command4", "Command8"}) {
        if (form.Control<QWidget>(name)->isVisibleTo(form.window.get())) shown << name;
    }
    QCOMPARE(shown, visible);
}

void TestMissionFiles::theDialogKeepsTheOrderTyped_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "ru", "pl", "cs", "de"}) QTest::newRow(language) << language;
}

// The chooser, with the names typed into its file name box in an order of
// the player's own, gives them in that order in every language; it is Qt's
// own dialog, as the desktops' give the names in the order of their lists.
void TestMissionFiles::theDialogKeepsTheOrderTyped() {
    QFETCH(QString, language);
    UseLanguage(language);
    QTemporaryDir folder;
    for (const char* name : {"a.mis", "b.mis", "c.mis", "d.mis"}) {
        QVERIFY(QFile(folder.filePath(name)).open(QIODevice::WriteOnly));
    }
    bool typed = false;
    bool own = false;
    int ticks = 0;
    QTimer typist;
    QObject::connect(&typist, &QTimer::timeout, [&typed, &own, &ticks] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        // A dialog still open long after the names went in fails the test
        // rather than holding it.
        if (typed) {
            if (++ticks == 200) dialog->reject();
            return;
        }
        typed = true;
        own = dialog->testOption(QFileDialog::DontUseNativeDialog);
        // The names as the file name box takes them when typed; set whole,
        // so that no completion list opens to take the Return.
        auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        box->setFocus();
        box->setText(QStringLiteral("\"c.mis\" \"a.mis\" \"d.mis\" \"b.mis\""));
        QTest::keyClick(box, Qt::Key_Return);
    });
    typist.start(50);
    const QStringList chosen = ChooseFilesWithDialog("Add Mission Files", folder.path(), "All files (*)");
    UseLanguage("en");
    QVERIFY(typed);
    QVERIFY(own);
    QStringList names;
    for (const QString& path : chosen) names << QFileInfo(path).fileName();
    QCOMPARE(names, (QStringList{"c.mis", "a.mis", "d.mis", "b.mis"}));
}

void TestMissionFiles::theChooserStartsInTheApplicationFolderThenTheMissionsFolder() {
    QTemporaryDir program;
    QTemporaryDir missions;
    Form1Fixture form(QDir::toNativeSeparators(program.path()).toStdString());
    // No files have been set, which stands for a cancelled chooser, so the starting folder must
    // still be the program's at the second asking.
    form.Trigger("mnumissionfiles");  // cancelled
    form.chosen_files = PathsIn(missions, {"a.mis"});
    form.Trigger("mnumissionfiles");
    form.Trigger("mnumissionfiles");
    QCOMPARE(form.files_chooser_asked.size(), 3);
    QCOMPARE(form.files_chooser_asked.at(0).at(1), QDir::toNativeSeparators(program.path()));
    // The second asking is the one that brings a.mis, but its starting folder was settled before
    // the choice. Only the third can start in the missions folder.
    QCOMPARE(form.files_chooser_asked.at(1).at(1), QDir::toNativeSeparators(program.path()));
    QCOMPARE(form.files_chooser_asked.at(2).at(1), QDir::toNativeSeparators(missions.path()));
    auto* shown = form.window->findChild<QAction*>("mnumissionsfolder");
    QCOMPARE(shown->text(), "Missions &Folder: " + QDir::toNativeSeparators(missions.path()));
}

void TestMissionFiles::cancellingAddsNothingAndKeepsTheFolder() {
    QTemporaryDir missions;
    Form1Fixture form;
    form.chosen_files = PathsIn(missions, {"a.mis"});
    form.Trigger("mnumissionfiles");
    // An empty choice is how the fixture cancels. The a.mis added before it must stay, and the
    // folder it came from must still be where the chooser opens.
    form.chosen_files.clear();
    form.Trigger("mnumissionfiles");
    QCOMPARE(Items(form), QStringList{"a.mis"});
    QCOMPARE(form.files_chooser_asked.at(1).at(1), QDir::toNativeSeparators(missions.path()));
    QVERIFY(Messages(form.services).isEmpty());
}

// Closing asks first, as after a typed entry.
void TestMissionFiles::addingIsAChangeNotYetWritten() {
    QTemporaryDir missions;
    Form1Fixture form;
    form.chosen_files = PathsIn(missions, {"a.mis"});
    form.Trigger("mnumissionfiles");
    // With this answer the window must refuse to close, after asking exactly once.
    form.services.answer = false;
    QVERIFY(!form.window->close());
    QCOMPARE(Questions(form.services).size(), 1);
}

void TestMissionFiles::droppedFilesAreAddedAndTheirFolderKept() {
    QTemporaryDir missions;
    // Unlike the chooser tests, this one puts real files in the folder. Opening for writing
    // creates each one empty, and it is closed at the end of its turn of the loop.
    for (const char* name : {"b.mis", "a.mis", "much_too_long_name.mis"}) {
        QFile file(missions.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    Form1Fixture form;
    ShowMissionsPanel(form);
    QMimeData data;
    // The folder itself is among the dropped items and must be passed over without a warning. The
    // name of 22 characters is refused, and b.mis stays ahead of a.mis because the order of the
    // drop counts, not the alphabet.
    data.setUrls({QUrl::fromLocalFile(missions.filePath("b.mis")), QUrl::fromLocalFile(missions.path()),
                  QUrl::fromLocalFile(missions.filePath("much_too_long_name.mis")),
                  QUrl::fromLocalFile(missions.filePath("a.mis"))});
    // Drag and drop events for an item view arrive at its viewport, so they are sent there and not
    // to the list.
    QWidget* items = form.Control<QListWidget>("List1")->viewport();
    const QPoint at(items->width() / 2, items->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(items, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(items, &drop);
    QVERIFY(drop.isAccepted());
    // Polled, because the names need not be in the list yet when the drop event returns.
    QTRY_COMPARE_WITH_TIMEOUT(Items(form), (QStringList{"b.mis", "a.mis"}), 5000);
    QCOMPARE(Messages(form.services), (QList<RecordedMessage>{{kTooLongOne + "much_too_long_name.mis", 48}}));
    auto* shown = form.window->findChild<QAction*>("mnumissionsfolder");
    QCOMPARE(shown->text(), "Missions &Folder: " + QDir::toNativeSeparators(missions.path()));
}

void TestMissionFiles::droppedFilesAreNeverMoved_data() {
    // Actions and modifiers travel through the table as plain ints, and the test casts them back
    // to Qt's flag types.
    QTest::addColumn<int>("offered");
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("answer");
    // Shift asks for a move although a copy is offered too; the answer has to be the copy.
    QTest::newRow("a move proposed, a copy allowed: a copy")
        << int(Qt::CopyAction | Qt::MoveAction) << int(Qt::ShiftModifier) << int(Qt::CopyAction);
    QTest::newRow("a move proposed, a link allowed: a link")
        << int(Qt::LinkAction | Qt::MoveAction) << int(Qt::ShiftModifier) << int(Qt::LinkAction);
    // No modifier is needed here: the source offers nothing but a move, so the drop must end in
    // IgnoreAction.
    QTest::newRow("nothing but a move: refused") << int(Qt::MoveAction) << int(Qt::NoModifier)
                                                 << int(Qt::IgnoreAction);
}

// The program the files are dragged from deletes them after a drop it is
// told was a move: a mission file dropped on the list is copied or linked.
void TestMissionFiles::droppedFilesAreNeverMoved() {
    QFETCH(int, offered);
    QFETCH(int, held);
    QFETCH(int, answer);
    QTemporaryDir missions;
    QFile file(missions.filePath("a.mis"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    Form1Fixture form;
    ShowMissionsPanel(form);
    const Qt::DropAction taken =
        DropFile(form.Control<QListWidget>("List1")->viewport(), missions.filePath("a.mis"),
                 Qt::DropActions(offered), Qt::KeyboardModifiers(held));
    QCOMPARE(int(taken), answer);
    if (answer == int(Qt::IgnoreAction)) {
        // An adding that was only put off would run now, so the empty list below means a refusal
        // and not a check made too early.
        QCoreApplication::processEvents();
        QCOMPARE(Items(form), QStringList());
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(Items(form), QStringList{"a.mis"}, 5000);
    }
}

void TestMissionFiles::aCampaignDroppedOnTheListStillOpens() {
    QTemporaryDir folder;
    const QString campaign = folder.filePath("bob.cmg");
    // A real campaign's contents under a name of 7 characters: bob.cmg would fit the mission list,
    // so its length is not what keeps it out.
    QVERIFY(WriteContents(campaign, Golden("filled.cmg")));
    Form1Fixture form;
    ShowMissionsPanel(form);
    QVERIFY(DropFile(form.Control<QListWidget>("List1")->viewport(), campaign));
    // The campaign's name appearing in its box shows that the file has been opened; the missions
    // are compared only after that.
    QTRY_COMPARE_WITH_TIMEOUT(form.Control<QLineEdit>("Text1")->text(), QStringLiteral("Battle of Britain"), 5000);
    // The campaign's missions, not the campaign file's name.
    QCOMPARE(Items(form), (QStringList{"bob01.mis", "bob02.mis", "bob03.mis"}));
}

QTEST_MAIN(TestMissionFiles)
#include "tst_mission_files.moc"
