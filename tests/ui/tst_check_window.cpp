// Check Campaign: opened from the Main menu beside the main window, listing
// every problem of the window's values at once, following the window as
// the player types, bringing the control of a problem before the player,
// and mending only when the player asks.

#include "application_setup.h"
#include "check_window.h"
#include "form1_fixture.h"
#include "language.h"
#include "list_history.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>

using namespace kestavon;

namespace {

CheckWindow* OpenCheck(Form1Fixture& form) {
    form.Trigger("mnucheck");
    auto* check = form.window->findChild<CheckWindow*>();
    if (!check) qFatal("Check Campaign opened no window");
    return check;
}

QStringList Sentences(const CheckWindow& check) {
    QStringList sentences;
    const auto* rows = check.findChild<QTreeWidget*>(QStringLiteral("CheckRows"));
    for (int row = 0; row < rows->topLevelItemCount(); ++row) {
        sentences << rows->topLevelItem(row)->text(0) + " | " + rows->topLevelItem(row)->text(1);
    }
    return sentences;
}

void AddPilots(Form1Fixture& form, const QStringList& pilots) {
    for (const QString& pilot : pilots) {
        QTest::keyClicks(form.Control<QLineEdit>("Text5"), pilot);
        form.Control<QPushButton>("Command6")->click();
    }
}

// Makes the row whose problem reads `sentence` the current one.
void Pick(CheckWindow& check, const QString& sentence) {
    auto* rows = check.findChild<QTreeWidget*>(QStringLiteral("CheckRows"));
    const QList<QTreeWidgetItem*> found = rows->findItems(sentence, Qt::MatchExactly, 1);
    if (found.size() != 1) qFatal("no row reads %s", qPrintable(sentence));
    rows->setCurrentItem(found.first());
}

}  // namespace

class TestCheckWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ConfigureApplication(); }
    void cleanup() {
        UseLanguage(QStringLiteral("en"));
        QCOMPARE(LiveWindows(), QStringList());
    }

    void opensBesideTheWindowWithEveryProblem();
    void followsTheWindowAsThePlayerTypes();
    void activatingARowShowsTheControl();
    void mendsOnlyWhenAsked();
    void speaksThePlayersLanguage();
};

// A new window lacks the values Generate needs: each is a row the simulator
// cannot get past, named by its box's label.
void TestCheckWindow::opensBesideTheWindowWithEveryProblem() {
    Form1Fixture form;
    // Room to its right on the test's screen, 800 pixels wide.
    form.window->move(0, 0);
    CheckWindow* check = OpenCheck(form);
    QVERIFY(check->isVisible());
    QVERIFY(check->isWindow());
    QCOMPARE(check->windowTitle(), QStringLiteral("Check Campaign"));
    QVERIFY(!check->frameGeometry().intersects(form.window->frameGeometry()));
    QCOMPARE(Sentences(*check), (QStringList{
                                    "Campaign Name: | You must enter a campaign name!",
                                    "Allegiance: | You must enter an allegiance code!",
                                    "Player Aircraft: | You must enter a player aircraft!",
                                    "Save As: | You must enter a file name!",
                                }));
    QCOMPARE(check->findChild<QLabel*>(QStringLiteral("CheckSummary"))->text(),
             QStringLiteral("Problems found: 4, of which the simulator cannot get past 4."));
    // Asked again, the same window comes to the front.
    form.Trigger("mnucheck");
    QCOMPARE(form.window->findChildren<CheckWindow*>().size(), 1);
}

void TestCheckWindow::followsTheWindowAsThePlayerTypes() {
    Form1Fixture form;
    CheckWindow* check = OpenCheck(form);
    QTest::keyClicks(form.Control<QLineEdit>("Text1"), "Dover");
    QTest::keyClicks(form.Control<QLineEdit>("Text3"), "1");
    QTest::keyClicks(form.Control<QLineEdit>("Text50"), "dover");
    form.Control<QPushButton>("Command3")->click();  // Show Player Variables
    QTest::keyClicks(form.Control<QComboBox>("Combo1"), "Bf109g");
    AddPilots(form, {"Ace", "Bob", "Ace "});
    QCOMPARE(Sentences(*check), (QStringList{
                                    "Pilot list, entry 3 | Player Name: \"Ace \" is read by the simulator as \"Ace\".",
                                }));
    form.Control<QListWidget>("List2")->item(2)->setText("Ace");
    QCOMPARE(Sentences(*check), (QStringList{"Pilot list, entry 3 | Player Name: \"Ace\" is entered twice."}));
    delete form.Control<QListWidget>("List2")->takeItem(2);
    QCOMPARE(Sentences(*check), QStringList());
    QCOMPARE(check->findChild<QLabel*>(QStringLiteral("CheckSummary"))->text(),
             QStringLiteral("No problems: the simulator reads this campaign as it stands."));
}

// Enter on a row: the panel that holds the control shows, the focus goes
// there, and a list's entry is selected.
void TestCheckWindow::activatingARowShowsTheControl() {
    Form1Fixture form;
    QTest::keyClicks(form.Control<QLineEdit>("Text1"), "Dover");
    form.Control<QPushButton>("Command3")->click();
    AddPilots(form, {"Ace", "Bob", "Ace"});
    form.Control<QPushButton>("Command7")->click();  // back to General Variables
    CheckWindow* check = OpenCheck(form);
    Pick(*check, "Player Name: \"Ace\" is entered twice.");
    QTest::keyClick(check->findChild<QTreeWidget*>(QStringLiteral("CheckRows")), Qt::Key_Return);
    QVERIFY(form.Control<QGroupBox>("Frame3")->isVisible());
    QVERIFY(!form.Control<QGroupBox>("Frame1")->isVisible());
    auto* pilots = form.Control<QListWidget>("List2");
    QCOMPARE(form.window->focusWidget(), pilots);
    QCOMPARE(pilots->currentRow(), 2);
}

// The Mend button offers the remedy of the current row, and only a click
// on it changes the window.
void TestCheckWindow::mendsOnlyWhenAsked() {
    Form1Fixture form;
    form.Control<QPushButton>("Command3")->click();
    auto* pilots = form.Control<QListWidget>("List2");
    for (int i = 1; i <= 20; ++i) pilots->addItem(QStringLiteral("p%1").arg(i));
    CheckWindow* check = OpenCheck(form);
    auto* mend = check->findChild<QPushButton*>(QStringLiteral("CheckMend"));
    Pick(*check, "You must enter a campaign name!");
    QVERIFY(!mend->isEnabled());
    Pick(*check, "Only the first 19 pilot names are written to the campaign file!");
    QVERIFY(mend->isEnabled());
    QCOMPARE(mend->text(), QStringLiteral("Keep the First 19 Pilots"));
    QCOMPARE(pilots->count(), 20);
    mend->click();
    QCOMPARE(pilots->count(), 19);
    QCOMPARE(pilots->item(18)->text(), QStringLiteral("p19"));
    QVERIFY(!Sentences(*check).join('\n').contains("Only the first 19"));
    // One step of the list's history, which Undo takes back whole.
    QCOMPARE(ListHistory(*pilots).undoText(), QStringLiteral("Keep the First 19 Pilots"));
    ListHistory(*pilots).undo();
    QCOMPARE(pilots->count(), 20);
    QCOMPARE(pilots->item(19)->text(), QStringLiteral("p20"));
}

void TestCheckWindow::speaksThePlayersLanguage() {
    UseLanguage(QStringLiteral("pl"));
    Form1Fixture form;
    CheckWindow* check = OpenCheck(form);
    QCOMPARE(check->windowTitle(), QString::fromUtf8("Sprawdzanie kampanii"));
    QCOMPARE(Sentences(*check).first(), QString::fromUtf8("Nazwa kampanii: | Musisz wpisać nazwę kampanii!"));
}

QTEST_MAIN(TestCheckWindow)
#include "tst_check_window.moc"
