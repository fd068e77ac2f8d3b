// Undo and redo in the pilot and mission lists: every edit of a list
// (adding, removing, moving, renaming an item, Add Mission Files, a drop)
// is undone by Ctrl+Z and redone by Ctrl+Y or Ctrl+Shift+Z, each named in
// the list's context menu; the text boxes keep their own undo; undoing back
// to what the window last settled on leaves nothing unwritten; opening and
// writing a campaign start a fresh history.

#include "application_setup.h"
#include "campaign_files.h"
#include "form1_fixture.h"
#include "list_controls.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace kestavon;

namespace {

// The entries Undo and Redo as the context menu shows them.
QStringList StepEntries(const QListWidget* list) {
    QStringList entries;
    for (int i = 0; i < 2; ++i) {
        const QAction* action = list->actions().at(i);
        entries << action->text() + (action->isEnabled() ? "" : " (greyed)");
    }
    return entries;
}

// Whether closing the window would ask about changes not yet written;
// answered Cancel, the window stays.
bool HoldsUnwrittenWork(Form1Fixture& form) {
    const qsizetype asked = Questions(form.services).size();
    form.services.answer = false;
    const bool closed = form.window->close();
    if (closed) form.window->show();
    return Questions(form.services).size() > asked;
}

void Keys(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(widget, key, modifiers);
}

}  // namespace

class TestListHistory : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ConfigureApplication(); }
    void cleanup() { QCOMPARE(LiveWindows(), QStringList()); }

    void everyEditIsUndoneAndRedone_data();
    void everyEditIsUndoneAndRedone();
    void textBoxesKeepTheirOwnUndo();
    void undoingBackToTheCampaignOpenedLeavesNothingUnwritten();
    void openingAndWritingStartAFreshHistory_data();
    void openingAndWritingStartAFreshHistory();
};

void TestListHistory::everyEditIsUndoneAndRedone_data() {
    QTest::addColumn<const ListControls*>("controls");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("undo_entry");
    for (const ListControls* controls : {&kPilots, &kMissions}) {
        const QByteArray which = controls == &kPilots ? "pilots" : "missions";
        QTest::newRow(which + ": Add to List") << controls << "add" << QStringList{"a", "b", "c", "d"}
                                               << "Undo Add 'd'";
        QTest::newRow(which + ": Delete") << controls << "remove" << QStringList{"a", "c"} << "Undo Remove 'b'";
        QTest::newRow(which + ": Ctrl+Down") << controls << "down" << QStringList{"a", "c", "b"}
                                             << "Undo Move Down 'b'";
        QTest::newRow(which + ": Ctrl+Up") << controls << "up" << QStringList{"b", "a", "c"} << "Undo Move Up 'b'";
        QTest::newRow(which + ": F2") << controls << "rename" << QStringList{"a", "b2", "c"}
                                      << "Undo Rename 'b' to 'b2'";
    }
    QTest::newRow("missions: Add Mission Files")
        << &kMissions << "add files" << QStringList{"a", "b", "c", "m07.mis", "m08.mis"}
        << "Undo Add 'm07.mis' to 'm08.mis'";
    QTest::newRow("missions: a drop") << &kMissions << "drop" << QStringList{"a", "b", "c", "m07.mis"}
                                      << "Undo Add 'm07.mis'";
}

// Each edit, undone, gives the list as it was, and redone, as the edit
// left it; undoing every step since the window opened leaves nothing
// unwritten.
void TestListHistory::everyEditIsUndoneAndRedone() {
    QFETCH(const ListControls*, controls);
    QFETCH(QString, edit);
    QFETCH(QStringList, after);
    QFETCH(QString, undo_entry);
    QTemporaryDir missions;
    Form1Fixture form;
    QListWidget* list = ListWith(form, controls, {"a", "b", "c"});
    form.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.window.get()));
    list->setFocus();
    list->setCurrentRow(1);
    if (edit == "add") {
        QTest::keyClicks(form.Control<QLineEdit>(controls->box), "d");
        form.Control<QPushButton>(controls->button)->click();
    } else if (edit == "remove") {
        Keys(list, Qt::Key_Delete, Qt::NoModifier);
    } else if (edit == "down") {
        Keys(list, Qt::Key_Down, Qt::ControlModifier);
    } else if (edit == "up") {
        Keys(list, Qt::Key_Up, Qt::ControlModifier);
    } else if (edit == "rename") {
        Keys(list, Qt::Key_F2, Qt::NoModifier);
        auto* editor = list->findChild<QLineEdit*>();
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClicks(editor, "2");
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();  // the editor commits once back in the event loop
    } else if (edit == "add files") {
        form.chosen_files = {missions.filePath("m07.mis"), missions.filePath("m08.mis")};
        form.Trigger("mnumissionfiles");
    } else {
        QVERIFY(WriteContents(missions.filePath("m07.mis"), "mission"));
        DropFile(list->viewport(), missions.filePath("m07.mis"));
    }
    QCOMPARE(Items(list), after);
    QCOMPARE(StepEntries(list), QStringList({undo_entry, "Redo (greyed)"}));

    list->setFocus();
    Keys(list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Items(list), QStringList({"a", "b", "c"}));
    QCOMPARE(StepEntries(list), QStringList({"Undo Add 'c'", "Redo " + undo_entry.mid(5)}));
    Keys(list, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Items(list), after);
    list->actions().at(0)->trigger();  // Undo, from the context menu
    QCOMPARE(Items(list), QStringList({"a", "b", "c"}));
    Keys(list, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Items(list), after);

    QVERIFY(HoldsUnwrittenWork(form));
    for (int step = 0; step < 4; ++step) Keys(list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Items(list), QStringList());
    QCOMPARE(StepEntries(list).front(), QStringLiteral("Undo (greyed)"));
    QVERIFY(!HoldsUnwrittenWork(form));
    QVERIFY(Messages(form.services).isEmpty());
}

// Ctrl+Z in the box an item is typed into undoes the typing, not the list.
void TestListHistory::textBoxesKeepTheirOwnUndo() {
    Form1Fixture form;
    QListWidget* list = ListWith(form, &kPilots, {"a"});
    auto* box = form.Control<QLineEdit>("Text5");
    form.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.window.get()));
    box->setFocus();
    QTest::keyClicks(box, "xy");
    Keys(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->text(), QString());
    QCOMPARE(Items(list), QStringList({"a"}));
}

// A campaign opened, an item removed and the removal undone: the window
// holds the campaign as opened again, and asks nothing before it closes.
void TestListHistory::undoingBackToTheCampaignOpenedLeavesNothingUnwritten() {
    QTemporaryDir folder;
    const QString campaign = folder.filePath("bob.cmg");
    QVERIFY(WriteContents(campaign, Golden("filled.cmg")));
    Form1Fixture form;
    QVERIFY(form.window->OpenCampaign(campaign));
    auto* list = form.Control<QListWidget>("List1");
    const QStringList opened = Items(list);
    QVERIFY(opened.size() > 1);
    list->setCurrentRow(0);
    list->actions().at(3)->trigger();  // Remove
    QVERIFY(HoldsUnwrittenWork(form));
    list->actions().at(0)->trigger();  // Undo
    QCOMPARE(Items(list), opened);
    QVERIFY(!HoldsUnwrittenWork(form));
    QCOMPARE(Questions(form.services).size(), 1);
}

void TestListHistory::openingAndWritingStartAFreshHistory_data() {
    QTest::addColumn<QString>("settle");
    QTest::newRow("a campaign opened") << "open";
    QTest::newRow("a campaign written") << "generate";
}

void TestListHistory::openingAndWritingStartAFreshHistory() {
    QFETCH(QString, settle);
    QTemporaryDir program;
    QVERIFY(QDir(program.path()).mkdir("Campaigns"));
    const QString campaign = program.filePath("bob.cmg");
    QVERIFY(WriteContents(campaign, Golden("filled.cmg")));
    Form1Fixture form(QDir::toNativeSeparators(program.path()).toStdString());
    QListWidget* list = ListWith(form, &kMissions, {"a", "b"});
    if (settle == "open") {
        form.services.answer = true;  // discard
        form.chosen = campaign;
        form.Trigger("mnuopen");
    } else {
        QTest::keyClicks(form.Control<QLineEdit>("Text50"), "kent");
        form.Control<QPushButton>("Command1")->click();
        QVERIFY(QFileInfo::exists(program.filePath("Campaigns/kent.cmg")));
    }
    const QStringList settled = Items(list);
    QCOMPARE(StepEntries(list), QStringList({"Undo (greyed)", "Redo (greyed)"}));
    list->actions().at(0)->trigger();
    QCOMPARE(Items(list), settled);
}

QTEST_MAIN(TestListHistory)
#include "tst_list_history.moc"
