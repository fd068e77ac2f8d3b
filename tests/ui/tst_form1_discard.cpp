// Work not yet written is not thrown away unasked: Open Campaign, a dropped
// file, Exit from the button and the menu, and the title bar's close ask
// first when the window holds changes, and act at once when it holds none.

#include "application_setup.h"
#include "campaign_files.h"
#include "form1_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <utility>

using namespace kestavon;

namespace {

const QString kQuestion = QStringLiteral(
    "The campaign in this window has changes that are not yet written to a campaign file. "
    "Discard the changes?");

// The campaign name of tests/campaign/fixtures/filled.cmg.
const QString kOpenedName = QStringLiteral("Battle of Britain");

enum class Road { OpenCampaign, Drop, ExitButton, ExitMenu, TitleBarClose };

// A folder standing for the program's, with its Campaigns folder, and a
// campaign file elsewhere to open.
struct Folders {
    Folders() {
        QDir(program.path()).mkdir(QStringLiteral("Campaigns"));
        WriteContents(campaign_file, Golden("filled.cmg"));
    }
    std::string Program() const { return QDir::toNativeSeparators(program.path()).toStdString(); }
    QTemporaryDir program;
    QTemporaryDir elsewhere;
    const QString campaign_file = elsewhere.filePath(QStringLiteral("bob.cmg"));
};

QString CampaignName(const Form1Fixture& form) { return form.Control<QLineEdit>("Text1")->text(); }

// Takes the road and tells whether the window went on as it does when
// nothing is at stake: the campaign file opened, the program ended, or the
// window closed.
bool TakeRoad(Form1Fixture& form, Road road, const QString& campaign_file) {
    const auto run_to_the_end = [&form](const std::function<void()>& exit) {
        // A program that goes on is ended by the test with another code.
        const int code = RunProgramWith([&] {
            exit();
            if (form.window->isVisible()) QCoreApplication::exit(7);
        });
        return code == 0 && !form.window->isVisible();
    };
    switch (road) {
    case Road::OpenCampaign:
        form.chosen = campaign_file;
        form.Trigger("mnuopen");
        return CampaignName(form) == kOpenedName;
    case Road::Drop:
        DropFile(form.window.get(), campaign_file);
        return CampaignName(form) == kOpenedName;
    case Road::ExitButton:
        return run_to_the_end([&form] { form.Control<QPushButton>("Command5")->click(); });
    case Road::ExitMenu:
        return run_to_the_end([&form] { form.Trigger("mnuexit"); });
    case Road::TitleBarClose:
        return form.window->close();
    }
    return false;
}

// Whether the window asks before it closes, answered Cancel: true when it
// asked and stayed, false when it closed without a question.
bool AsksBeforeClosing(Form1Fixture& form) {
    const qsizetype asked = Questions(form.services).size();
    form.services.answer = false;
    const bool closed = form.window->close();
    const bool asked_once = Questions(form.services).size() == asked + 1;
    if (closed == asked_once) {
        qWarning("the window %s and %s", closed ? "closed" : "stayed",
                 asked_once ? "asked" : "did not ask");
    }
    return asked_once && !closed;
}

void TypeEveryValue(Form1Fixture& form) {
    for (const auto& [box, text] : {std::pair{"Text1", "Kent"}, {"Text3", "1"}, {"Text50", "kent"}}) {
        QTest::keyClicks(form.Control<QLineEdit>(box), text);
    }
    QTest::keyClicks(form.Control<QComboBox>("Combo1")->lineEdit(), "Spitfire_MkI");
}

QListWidget* Missions(const Form1Fixture& form) { return form.Control<QListWidget>("List1"); }

}  // namespace

Q_DECLARE_METATYPE(Road)

class TestForm1Discard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ConfigureApplication(); }
    void cleanup() { QCOMPARE(LiveWindows(), QStringList()); }

    void eachRoadAsksFirst_data();
    void eachRoadAsksFirst();
    void writingOrOpeningSettlesTheWindow_data();
    void writingOrOpeningSettlesTheWindow();
    void whatCountsAsAChange_data();
    void whatCountsAsAChange();
    void openingLeavesNothingOfTheWindowBefore_data();
    void openingLeavesNothingOfTheWindowBefore();
};

void TestForm1Discard::eachRoadAsksFirst_data() {
    QTest::addColumn<Road>("road");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("discard");  // the answer, when asked
    const std::pair<const char*, Road> roads[] = {
        {"Open Campaign", Road::OpenCampaign}, {"drop", Road::Drop},
        {"Exit button", Road::ExitButton},     {"Exit menu entry", Road::ExitMenu},
        {"title bar's close", Road::TitleBarClose},
    };
    for (const auto& [name, road] : roads) {
        QTest::addRow("%s, nothing changed", name) << road << false << false;
        QTest::addRow("%s, changed, Discard", name) << road << true << true;
        QTest::addRow("%s, changed, Cancel", name) << road << true << false;
    }
}

// Asked, the player either lets the road go on or goes back to the window
// with every change still there; not asked, the road goes on at once.
void TestForm1Discard::eachRoadAsksFirst() {
    QFETCH(Road, road);
    QFETCH(bool, changed);
    QFETCH(bool, discard);
    Folders folders;
    Form1Fixture form(folders.Program());
    if (changed) {
        QTest::keyClicks(form.Control<QLineEdit>("Text1"), "unsaved");
    }
    form.services.answer = discard;
    const bool went_on = TakeRoad(form, road, folders.campaign_file);
    QCOMPARE(Questions(form.services), changed ? QStringList{kQuestion} : QStringList());
    QCOMPARE(went_on, !changed || discard);
    if (!went_on) {
        QVERIFY(form.window->isVisible());
        QCOMPARE(CampaignName(form), QStringLiteral("unsaved"));
        QVERIFY(form.chooser_asked.isEmpty());  // asked before the file dialog
    }
    QVERIFY(Messages(form.services).isEmpty());
}

void TestForm1Discard::writingOrOpeningSettlesTheWindow_data() {
    QTest::addColumn<QString>("settle");
    QTest::addColumn<bool>("still_asked");
    QTest::newRow("a written campaign") << "generate" << false;
    QTest::newRow("a campaign file opened") << "open" << false;
    QTest::newRow("a campaign file dropped") << "drop" << false;
    QTest::newRow("a failed Generate: no Campaigns folder") << "generate, no folder" << true;
    QTest::newRow("a stopped Generate: no file name") << "generate, no file name" << true;
    QTest::newRow("a file that cannot be opened") << "open a missing file" << true;
}

// Typed work is asked about; what the step then does decides whether the
// window still holds work not yet written.
void TestForm1Discard::writingOrOpeningSettlesTheWindow() {
    QFETCH(QString, settle);
    QFETCH(bool, still_asked);
    Folders folders;
    Form1Fixture form(folders.Program());
    TypeEveryValue(form);
    if (settle.endsWith("no folder")) {
        QVERIFY(QDir(folders.program.path()).rmdir(QStringLiteral("Campaigns")));
    }
    if (settle.endsWith("no file name")) {
        form.Control<QLineEdit>("Text50")->clear();
    }
    QVERIFY(AsksBeforeClosing(form));

    form.services.answer = true;
    if (settle.startsWith("generate")) {
        form.Control<QPushButton>("Command1")->click();
        QCOMPARE(QFileInfo::exists(folders.program.filePath("Campaigns/kent.cmg")), !still_asked);
    } else if (settle == "open") {
        form.chosen = folders.campaign_file;
        form.Trigger("mnuopen");
    } else if (settle == "drop") {
        QCOMPARE(DropFile(form.window.get(), folders.campaign_file), Qt::CopyAction);
    } else {
        form.chosen = folders.elsewhere.filePath(QStringLiteral("gone.cmg"));
        form.Trigger("mnuopen");
    }
    const bool opened = settle == "open" || settle == "drop";
    QCOMPARE(CampaignName(form), opened ? kOpenedName : QStringLiteral("Kent"));
    const qsizetype questions = Questions(form.services).size();
    QCOMPARE(AsksBeforeClosing(form), still_asked);
    if (!still_asked) {
        QCOMPARE(Questions(form.services).size(), questions);
    }
}

void TestForm1Discard::whatCountsAsAChange_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("changes");
    QTest::newRow("a campaign name typed") << "type Text1" << true;
    QTest::newRow("a pilot name typed, not added") << "type Text5" << true;
    QTest::newRow("an aircraft typed") << "type Combo1" << true;
    QTest::newRow("a skill picked") << "pick Combo2" << true;
    QTest::newRow("a mission added") << "add mission" << true;
    QTest::newRow("a mission removed") << "remove mission" << true;
    QTest::newRow("a mission moved down") << "move mission" << true;
    QTest::newRow("a mission edited in place") << "edit mission" << true;
    QTest::newRow("a mission edited and left as it was") << "edit mission, unchanged" << false;
    QTest::newRow("a mission selected") << "select mission" << false;
    QTest::newRow("panels switched") << "switch panels" << false;
    QTest::newRow("the about box opened and closed") << "about box" << false;
    QTest::newRow("Add to List with an empty box") << "add nothing" << false;
}

// One step on a window just opened from a campaign file.
void TestForm1Discard::whatCountsAsAChange() {
    QFETCH(QString, step);
    QFETCH(bool, changes);
    Folders folders;
    Form1Fixture form(folders.Program());
    form.window->OpenCampaign(folders.campaign_file);
    QCOMPARE(CampaignName(form), kOpenedName);
    form.Control<QPushButton>("Command4")->click();  // Show Campaign Missions
    QListWidget* missions = Missions(form);
    // The list's keys work while it has the focus in the active window.
    form.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.window.get()));
    missions->setFocus();
    const auto edit_mission = [&](const char* typed) {
        missions->setCurrentRow(1);
        QTest::keyClick(missions, Qt::Key_F2);
        auto* editor = missions->findChild<QLineEdit*>();
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClicks(editor, typed);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();  // the editor commits back in the event loop
    };

    if (step.startsWith("type ")) {
        auto* control = form.Control<QWidget>(step.mid(5));
        auto* combo = qobject_cast<QComboBox*>(control);
        QTest::keyClicks(combo ? combo->lineEdit() : control, "x");
    } else if (step == "pick Combo2") {
        QTest::keyClick(form.Control<QComboBox>("Combo2"), Qt::Key_Down);
    } else if (step == "add mission") {
        QTest::keyClicks(form.Control<QLineEdit>("Text2"), "bob04.mis");
        form.Control<QPushButton>("Command2")->click();
        QCOMPARE(missions->count(), 4);
    } else if (step == "remove mission") {
        missions->setCurrentRow(0);
        QTest::keyClick(missions, Qt::Key_Delete);
        QCOMPARE(missions->count(), 2);
    } else if (step == "move mission") {
        missions->setCurrentRow(0);
        QTest::keyClick(missions, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(missions->item(1)->text(), QStringLiteral("bob01.mis"));
    } else if (step == "edit mission") {
        edit_mission("x");
        QCOMPARE(missions->item(1)->text(), QStringLiteral("bob02.misx"));
    } else if (step == "edit mission, unchanged") {
        edit_mission("");
        QCOMPARE(missions->item(1)->text(), QStringLiteral("bob02.mis"));
    } else if (step == "select mission") {
        missions->setCurrentRow(2);
    } else if (step == "switch panels") {
        form.Control<QPushButton>("Command8")->click();
        form.Control<QPushButton>("Command3")->click();
    } else if (step == "about box") {
        form.Trigger("mnuprogvers");
        QPointer<QWidget> about;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != form.window.get() && window->isVisible()) about = window;
        }
        QVERIFY(about);
        // Closed as a player closes it: with its OK button.
        auto* ok = about->findChild<QPushButton*>(QStringLiteral("Command1"));
        QVERIFY(ok);
        ok->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(about.isNull());
    } else if (step == "add nothing") {
        form.Control<QPushButton>("Command2")->click();
        QCOMPARE(Messages(form.services).size(), 1);  // the warning of an empty box
    }
    QCOMPARE(AsksBeforeClosing(form), changes);
}

void TestForm1Discard::openingLeavesNothingOfTheWindowBefore_data() {
    QTest::addColumn<QString>("road");
    QTest::newRow("Open Campaign") << "menu";
    QTest::newRow("a dropped file") << "drop";
    QTest::newRow("the command line") << "command line";
}

// Every box typed into, a pilot and a mission name among them that were
// never added, then the campaign opened, the changes discarded: no box
// holds what was typed, and there is nothing left to ask about.
void TestForm1Discard::openingLeavesNothingOfTheWindowBefore() {
    QFETCH(QString, road);
    Folders folders;
    Form1Fixture form(folders.Program());
    const QList<QLineEdit*> boxes = form.window->findChildren<QLineEdit*>();
    QCOMPARE(boxes.size(), 8);  // seven text boxes and the aircraft's edit field
    for (QLineEdit* box : boxes) {
        QTest::keyClicks(box, "stale");
    }
    form.services.answer = true;
    if (road == "menu") {
        form.chosen = folders.campaign_file;
        form.Trigger("mnuopen");
    } else if (road == "drop") {
        QCOMPARE(DropFile(form.window.get(), folders.campaign_file), Qt::CopyAction);
    } else {
        form.window->OpenFromCommandLine({folders.campaign_file});
    }
    QCOMPARE(CampaignName(form), kOpenedName);
    for (QLineEdit* box : boxes) {
        QVERIFY2(!box->text().contains("stale"),
                 qPrintable(box->accessibleName() + " still holds " + box->text()));
    }
    form.services.questions.clear();
    QVERIFY(!AsksBeforeClosing(form));
    QVERIFY(Questions(form.services).isEmpty());
}

QTEST_MAIN(TestForm1Discard)
#include "tst_form1_discard.moc"
