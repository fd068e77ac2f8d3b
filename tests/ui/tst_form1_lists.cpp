// Building the pilot and mission lists with the "Add to List" buttons, and
// correcting them afterwards: removing, moving and editing an item.

#include "application_setup.h"
#include "form1_fixture.h"
#include "list_controls.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace kestavon;

namespace {

// Under Qt::ActionsContextMenu the actions of a widget are its menu, in the same order, so reading
// them tests the menu without opening it. An action that is disabled gets the mark " (greyed)"
// after its text, as in "Move Up (greyed)".
QStringList ActionStates(const QListWidget* list) {
    QStringList states;
    for (const QAction* action : list->actions()) {
        states << action->text() + (action->isEnabled() ? "" : " (greyed)");
    }
    return states;
}

}  // namespace

// A slot with a _data partner runs once for each row the partner adds; QFETCH takes the values by
// column name and type, so a column renamed in one place must be renamed in the other.
class TestForm1Lists : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ConfigureApplication(); }
    // Runs after each row, when the locals of the test are gone, so a leftover window fails the
    // row that made it.
    void cleanup() { QCOMPARE(LiveWindows(), QStringList()); }

    void add_data();
    void add();
    void enterInTheBoxAddsNothing_data();
    void enterInTheBoxAddsNothing();
    void missionNamesStopAtFifteenCharacters();
    void keys_data();
    void keys();
    void contextMenu_data();
    void contextMenu();
    void editInPlace_data();
    void editInPlace();
};

void TestForm1Lists::add_data() {
    QTest::addColumn<const ListControls*>("controls");
    QTest::addColumn<QStringList>("typed");  // one press of the button after each
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("warnings");
    for (const ListControls* controls : {&kPilots, &kMissions}) {
        const QByteArray which = controls == &kPilots ? "pilots" : "missions";
        QTest::newRow(which + ": in order of adding")
            << controls << QStringList{"zeta", "alpha"} << QStringList{"zeta", "alpha"} << 0;
        QTest::newRow(which + ": blanks kept as typed")
            << controls << QStringList{"  ", " a b "} << QStringList{"  ", " a b "} << 0;
        QTest::newRow(which + ": duplicates kept")
            << controls << QStringList{"same", "same"} << QStringList{"same", "same"} << 0;
        // Of the four presses the first, third and fourth find the box empty, which makes three
        // warnings, and only "one" is added. The last two come in a row, so a repeated mistake
        // warns again.
        QTest::newRow(which + ": empty box warns and adds nothing")
            << controls << QStringList{"", "one", "", ""} << QStringList{"one"} << 3;
        // The texts "0" to "59" differ from one another, so a lost or misplaced item shows in the
        // comparison.
        QStringList many;
        for (int i = 0; i < 60; ++i) {
            many << QString::number(i);
        }
        QTest::newRow(which + ": more than the file holds") << controls << many << many << 0;
    }
}

void TestForm1Lists::add() {
    QFETCH(const ListControls*, controls);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, items);
    QFETCH(int, warnings);
    Form1Fixture form;
    form.Control<QPushButton>(controls->panel_button)->click();
    auto* box = form.Control<QLineEdit>(controls->box);
    auto* button = form.Control<QPushButton>(controls->button);
    for (const QString& text : typed) {
        // An empty text sends no key at all, so the press that follows finds the box empty.
        QTest::keyClicks(box, text);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(box->text().isEmpty());
    }
    QCOMPARE(Items(form.Control<QListWidget>(controls->list)), items);
    // Builds a list of as many equal messages as warnings are due; for 0 it is empty, so the same
    // line checks that nothing was said.
    QCOMPARE(Messages(form.services),
             QList<RecordedMessage>(warnings, {QString::fromLatin1(controls->warning), 48}));
    // Adding must not make the new item current: -1 means the list has no current row.
    QCOMPARE(form.Control<QListWidget>(controls->list)->currentRow(), -1);
}

void TestForm1Lists::enterInTheBoxAddsNothing_data() {
    QTest::addColumn<const ListControls*>("controls");
    QTest::newRow("pilots") << &kPilots;
    QTest::newRow("missions") << &kMissions;
}

void TestForm1Lists::enterInTheBoxAddsNothing() {
    QFETCH(const ListControls*, controls);
    Form1Fixture form;
    form.Control<QPushButton>(controls->panel_button)->click();
    auto* box = form.Control<QLineEdit>(controls->box);
    QTest::keyClicks(box, "typed");
    // Qt gives the main key and the one on the keypad different codes, so both are pressed.
    // Neither may act as the button, and the text has to stay in the box.
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Enter);
    QCOMPARE(form.Control<QListWidget>(controls->list)->count(), 0);
    QCOMPARE(box->text(), QStringLiteral("typed"));
    QVERIFY(Messages(form.services).isEmpty());
}

// Eighteen digits are typed into the mission box and the first fifteen arrive. Forty letters in
// the pilot box all arrive, which shows that the limit belongs to missions alone.
void TestForm1Lists::missionNamesStopAtFifteenCharacters() {
    Form1Fixture form;
    form.Control<QPushButton>("Command4")->click();
    QTest::keyClicks(form.Control<QLineEdit>("Text2"), "123456789012345678");
    form.Control<QPushButton>("Command2")->click();
    QTest::keyClicks(form.Control<QLineEdit>("Text5"), QString(40, QLatin1Char('p')));
    form.Control<QPushButton>("Command6")->click();
    QCOMPARE(Items(form.Control<QListWidget>("List1")), QStringList{"123456789012345"});
    QCOMPARE(Items(form.Control<QListWidget>("List2")), QStringList{QString(40, QLatin1Char('p'))});
}

void TestForm1Lists::keys_data() {
    QTest::addColumn<const ListControls*>("controls");
    QTest::addColumn<int>("selected");  // -1: none
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("selected_after");
    const int ctrl = Qt::ControlModifier;
    for (const ListControls* controls : {&kPilots, &kMissions}) {
        const QByteArray which = controls == &kPilots ? "pilots" : "missions";
        // With "b" gone from row 1, "c" moves up into that row, so the selected row stays 1 but
        // holds another item.
        QTest::newRow(which + ": Delete in the middle selects the next")
            << controls << 1 << int(Qt::Key_Delete) << 0 << QStringList{"a", "c"} << 1;
        // Row 2 no longer exists after "c" is removed, so the selection falls back to row 1, "b".
        QTest::newRow(which + ": Delete the last selects the one before")
            << controls << 2 << int(Qt::Key_Delete) << 0 << QStringList{"a", "b"} << 1;
        QTest::newRow(which + ": Delete with nothing selected")
            << controls << -1 << int(Qt::Key_Delete) << 0 << QStringList{"a", "b", "c"} << -1;
        QTest::newRow(which + ": Ctrl+Up")
            << controls << 1 << int(Qt::Key_Up) << ctrl << QStringList{"b", "a", "c"} << 0;
        // At either end of the list a move has nowhere to go: the order and the selection stay as
        // they were, without wrapping round.
        QTest::newRow(which + ": Ctrl+Up on the first")
            << controls << 0 << int(Qt::Key_Up) << ctrl << QStringList{"a", "b", "c"} << 0;
        QTest::newRow(which + ": Ctrl+Down")
            << controls << 1 << int(Qt::Key_Down) << ctrl << QStringList{"a", "c", "b"} << 2;
        QTest::newRow(which + ": Ctrl+Down on the last")
            << controls << 2 << int(Qt::Key_Down) << ctrl << QStringList{"a", "b", "c"} << 2;
        // The plain key belongs to the list's own navigation; this row fails if the Ctrl+Up
        // shortcut takes it too.
        QTest::newRow(which + ": Up alone only moves the selection")
            << controls << 1 << int(Qt::Key_Up) << 0 << QStringList{"a", "b", "c"} << 0;
    }
}

void TestForm1Lists::keys() {
    QFETCH(const ListControls*, controls);
    QFETCH(int, selected);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QStringList, items);
    QFETCH(int, selected_after);
    Form1Fixture form;
    QListWidget* list = ListWith(form, controls, {"a", "b", "c"});
    // The keys are shortcuts of the list: they work while it has the focus
    // in the active window.
    form.window->activateWindow();
    // The window system activates a window some time after it is asked, and a key sent too early
    // would not reach the shortcuts.
    QVERIFY(QTest::qWaitForWindowActive(form.window.get()));
    list->setFocus();
    if (selected >= 0) {
        list->setCurrentRow(selected);
    }
    QTest::keyClick(list, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(Items(list), items);
    // Qt keeps the current item and the selection apart, and a list can have the first without the
    // second. The test therefore reads the selection, with -1 for none.
    const QList<QListWidgetItem*> chosen = list->selectedItems();
    QCOMPARE(chosen.isEmpty() ? -1 : list->row(chosen.front()), selected_after);
    QVERIFY(Messages(form.services).isEmpty());
}

void TestForm1Lists::contextMenu_data() {
    QTest::addColumn<const ListControls*>("controls");
    QTest::addColumn<QStringList>("more");  // after the three, always there
    QTest::newRow("pilots") << &kPilots << QStringList();
    QTest::newRow("missions") << &kMissions << QStringList({"", "Add &Mission Files..."});
}

// The menu holds Undo and Redo, named after the step they undo or redo, and
// the three actions; what cannot be done is greyed out. The mission list's
// also adds mission files.
void TestForm1Lists::contextMenu() {
    QFETCH(const ListControls*, controls);
    QFETCH(QStringList, more);
    Form1Fixture form;
    QListWidget* list = ListWith(form, controls, {"a", "b", "c"});
    QCOMPARE(list->contextMenuPolicy(), Qt::ActionsContextMenu);
    const QStringList undo = {"Undo Add 'c'", "Redo (greyed)", ""};
    QCOMPARE(ActionStates(list),
             undo + QStringList({"Remove (greyed)", "Move Up (greyed)", "Move Down (greyed)"}) + more);
    list->setCurrentRow(0);
    QCOMPARE(ActionStates(list), undo + QStringList({"Remove", "Move Up (greyed)", "Move Down"}) + more);
    list->actions().at(5)->trigger();  // Move Down
    QCOMPARE(Items(list), QStringList({"b", "a", "c"}));
    QCOMPARE(ActionStates(list), QStringList({"Undo Move Down 'a'", "Redo (greyed)", "", "Remove", "Move Up",
                                              "Move Down"}) + more);
    list->actions().at(4)->trigger();  // Move Up
    QCOMPARE(Items(list), QStringList({"a", "b", "c"}));
    list->setCurrentRow(2);
    QCOMPARE(ActionStates(list), QStringList({"Undo Move Up 'a'", "Redo (greyed)", "", "Remove", "Move Up",
                                              "Move Down (greyed)"}) + more);
    list->actions().at(3)->trigger();  // Remove
    QCOMPARE(Items(list), QStringList({"a", "b"}));
    list->actions().at(0)->trigger();  // Undo
    QCOMPARE(Items(list), QStringList({"a", "b", "c"}));
    QCOMPARE(ActionStates(list).mid(0, 2), QStringList({"Undo Move Up 'a'", "Redo Remove 'c'"}));
}

void TestForm1Lists::editInPlace_data() {
    QTest::addColumn<const ListControls*>("controls");
    QTest::addColumn<bool>("double_click");  // or F2
    QTest::addColumn<QString>("typed");       // over the whole item
    QTest::addColumn<int>("finish");          // Return commits, Escape cancels
    QTest::addColumn<QString>("item");
    const int commit = Qt::Key_Return;
    QTest::newRow("pilots: F2") << &kPilots << false << "Bertie" << commit << "Bertie";
    QTest::newRow("pilots: double-click") << &kPilots << true << "Bertie" << commit << "Bertie";
    // Forty characters go well past the fifteen a mission name may have, so a limit shared by both
    // lists would show here.
    QTest::newRow("pilots: no length limit")
        << &kPilots << false << QString(40, 'p') << commit << QString(40, 'p');
    QTest::newRow("missions: F2") << &kMissions << false << "b2.mis" << commit << "b2.mis";
    QTest::newRow("missions: double-click") << &kMissions << true << "b2.mis" << commit << "b2.mis";
    QTest::newRow("missions: fifteen characters at most")
        << &kMissions << false << "123456789012345678" << commit << "123456789012345";
    QTest::newRow("missions: blanks kept") << &kMissions << false << " b " << commit << " b ";
    for (const ListControls* controls : {&kPilots, &kMissions}) {
        const QByteArray which = controls == &kPilots ? "pilots" : "missions";
        // Nothing is typed after the old text is deleted, so Return commits an empty text; the
        // item gets its "b" back instead of turning blank.
        QTest::newRow(which + ": emptied edit is undone") << controls << false << "" << commit << "b";
        QTest::newRow(which + ": Escape cancels")
            << controls << false << "zzz" << int(Qt::Key_Escape) << "b";
    }
}

void TestForm1Lists::editInPlace() {
    QFETCH(const ListControls*, controls);
    QFETCH(bool, double_click);
    QFETCH(QString, typed);
    QFETCH(int, finish);
    QFETCH(QString, item);
    Form1Fixture form;
    QListWidget* list = ListWith(form, controls, {"a", "b", "c"});
    list->setFocus();
    list->setCurrentRow(1);
    if (double_click) {
        // visualItemRect answers in coordinates of the viewport, so the clicks are sent to the
        // viewport and not to the list around it.
        const QRect rect = list->visualItemRect(list->item(1));
        // The first click, then the second, which makes it a double click.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    } else {
        QTest::keyClick(list, Qt::Key_F2);
    }
    // The editor exists only while an item is being edited, so finding none means that F2 or the
    // double click did not start it.
    auto* editor = list->findChild<QLineEdit*>();
    QVERIFY(editor);
    // Clears the old text by hand, because an empty `typed` would otherwise leave "b" in the
    // editor.
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, typed);
    QTest::keyClick(editor, Qt::Key(finish));
    QCoreApplication::processEvents();  // the editor commits once back in the event loop
    // The neighbours are compared as well, so an edit that lands in the wrong row fails.
    QCOMPARE(Items(list), QStringList({"a", item, "c"}));
    QVERIFY(Messages(form.services).isEmpty());
}

QTEST_MAIN(TestForm1Lists)
#include "tst_form1_lists.moc"
