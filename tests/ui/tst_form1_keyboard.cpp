// The main window from the keyboard, as on Windows: Return and Enter press
// the command button that has the focus and nothing else, Escape closes
// nothing, F10 moves to the menu bar, and the aircraft box starts with
// nothing chosen.

#include "application_setup.h"
#include "form1_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace kestavon;

namespace {

const RecordedMessage kNoName = {"You must enter a campaign name!", 48};
const RecordedMessage kNoAllegiance = {"You must enter an allegiance code!", 48};
const RecordedMessage kNoAircraft = {"You must enter a player aircraft!", 48};

// Gives the control the focus and presses the key there.
void Press(Form1Fixture& form, const char* control, Qt::Key key) {
    QWidget* widget = form.Control<QWidget>(QString::fromLatin1(control));
    widget->setFocus();
    QCOMPARE(QApplication::focusWidget(), widget);
    QTest::keyClick(QApplication::focusWidget(), key);
}

}  // namespace

class TestForm1Keyboard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ConfigureApplication(); }
    void cleanup() { QCOMPARE(LiveWindows(), QStringList()); }

    void enterOnGenerateCampaign_data();
    void enterOnGenerateCampaign();
    void enterOnButtons_data();
    void enterOnButtons();
    void keysInBoxesPressNothing_data();
    void keysInBoxesPressNothing();
    void f10MovesToMenuBarAndBack();
    void firstDownInAircraftBoxGivesFirstItem();
};

void TestForm1Keyboard::enterOnGenerateCampaign_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

// Tab to Generate Campaign, as a user would, and press the key: the campaign
// file is written and its place reported.
void TestForm1Keyboard::enterOnGenerateCampaign() {
    QFETCH(int, key);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Campaigns")));
    Form1Fixture form(folder.path().toStdString());
    QVERIFY(QTest::qWaitForWindowActive(form.window.get()));

    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text1"));
    for (int tab = 0; tab < 3; ++tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text50"));
    QTest::keyClicks(QApplication::focusWidget(), "bob");
    for (int tab = 0; tab < 2; ++tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));

    const QString path =
        QDir::toNativeSeparators(folder.filePath(QStringLiteral("Campaigns/bob.cmg")));
    QVERIFY(QFileInfo(path).isFile());
    QCOMPARE(Messages(form.services),
             QList<RecordedMessage>({kNoName, kNoAllegiance, kNoAircraft,
                                     {"You new campaign is located at: " + path, 64}}));
}

void TestForm1Keyboard::enterOnButtons_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

// The panel buttons and Add to List answer the key the same way.
void TestForm1Keyboard::enterOnButtons() {
    QFETCH(int, key);
    Form1Fixture form;
    QVERIFY(QTest::qWaitForWindowActive(form.window.get()));

    Press(form, "Command3", static_cast<Qt::Key>(key));  // Show Player Variables
    QVERIFY(form.Control<QWidget>("Frame3")->isVisible());
    QVERIFY(!form.Control<QWidget>("Frame1")->isVisible());

    QTest::keyClicks(form.Control<QLineEdit>("Text5"), "Biggles");
    Press(form, "Command6", static_cast<Qt::Key>(key));  // Add to List
    QCOMPARE(form.Control<QListWidget>("List2")->count(), 1);
    QCOMPARE(form.Control<QListWidget>("List2")->item(0)->text(), QStringLiteral("Biggles"));
    QVERIFY(form.Control<QLineEdit>("Text5")->text().isEmpty());
    QVERIFY(Messages(form.services).isEmpty());
}

void TestForm1Keyboard::keysInBoxesPressNothing_data() {
    QTest::addColumn<QString>("panel_button");  // shows the box's panel; empty: none
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    const QList<QPair<QString, QString>> boxes = {
        {"", "Text1"},         {"", "Text3"},         {"Command3", "Text5"},
        {"Command3", "Combo1"}, {"Command3", "Combo2"}, {"Command3", "List2"},
        {"Command4", "Text2"},  {"", "Text50"},        {"", "Text51"}};
    const QList<QPair<const char*, int>> keys = {
        {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}, {"Escape", Qt::Key_Escape}};
    for (const auto& [panel_button, box] : boxes) {
        for (const auto& [key_name, key] : keys) {
            QTest::addRow("%s %s", qPrintable(box), key_name) << panel_button << box << key;
        }
    }
}

// With every value that a button would use filled in, Return, Enter and
// Escape in a box press no button: no file, no item, no message, and the
// window stays open on the same panel.
void TestForm1Keyboard::keysInBoxesPressNothing() {
    QFETCH(QString, panel_button);
    QFETCH(QString, box);
    QFETCH(int, key);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Campaigns")));
    Form1Fixture form(folder.path().toStdString());
    QVERIFY(QTest::qWaitForWindowActive(form.window.get()));
    form.Control<QLineEdit>("Text50")->setText(QStringLiteral("bob"));
    form.Control<QLineEdit>("Text5")->setText(QStringLiteral("Biggles"));
    form.Control<QLineEdit>("Text2")->setText(QStringLiteral("bob01.mis"));
    if (!panel_button.isEmpty()) {
        QTest::mouseClick(form.Control<QPushButton>(panel_button), Qt::LeftButton);
    }
    const QStringList showing = {form.Control<QWidget>("Frame1")->isVisible() ? "Frame1" : "",
                                 form.Control<QWidget>("Frame2")->isVisible() ? "Frame2" : "",
                                 form.Control<QWidget>("Frame3")->isVisible() ? "Frame3" : ""};

    Press(form, qPrintable(box), static_cast<Qt::Key>(key));
    QCoreApplication::processEvents();

    QVERIFY(form.window->isVisible());
    QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("Campaigns/bob.cmg"))));
    QCOMPARE(form.Control<QListWidget>("List1")->count(), 0);
    QCOMPARE(form.Control<QListWidget>("List2")->count(), 0);
    QVERIFY(Messages(form.services).isEmpty());
    QCOMPARE(QStringList({form.Control<QWidget>("Frame1")->isVisible() ? "Frame1" : "",
                          form.Control<QWidget>("Frame2")->isVisible() ? "Frame2" : "",
                          form.Control<QWidget>("Frame3")->isVisible() ? "Frame3" : ""}),
             showing);
}

// F10 marks the first menu title and takes the focus to the menu bar, as
// tapping Alt does; Down then opens that menu; a second F10 gives the focus
// back.
void TestForm1Keyboard::f10MovesToMenuBarAndBack() {
    Form1Fixture form;
    QVERIFY(QTest::qWaitForWindowActive(form.window.get()));
    QMenuBar* bar = form.window->MenuBar();
    QWidget* text1 = form.Control<QWidget>("Text1");
    QCOMPARE(QApplication::focusWidget(), text1);

    QTest::keyClick(text1, Qt::Key_F10);
    QCOMPARE(QApplication::focusWidget(), bar);
    QVERIFY(bar->activeAction());
    QCOMPARE(bar->activeAction()->objectName(), QStringLiteral("mnumain"));
    QVERIFY(!bar->activeAction()->menu()->isVisible());

    QTest::keyClick(bar, Qt::Key_F10);
    QCOMPARE(QApplication::focusWidget(), text1);
    QCOMPARE(bar->activeAction(), nullptr);

    QTest::keyClick(text1, Qt::Key_F10);
    QTest::keyClick(bar, Qt::Key_Down);
    QMenu* main_menu = bar->findChild<QMenu*>(QStringLiteral("mnumain"));
    QTRY_VERIFY(main_menu->isVisible());
    main_menu->close();
}

// With its text empty, the aircraft box has no current item, so the first
// Down gives the first aircraft.
void TestForm1Keyboard::firstDownInAircraftBoxGivesFirstItem() {
    Form1Fixture form;
    QTest::mouseClick(form.Control<QPushButton>("Command3"), Qt::LeftButton);
    auto* aircraft = form.Control<QComboBox>("Combo1");
    QVERIFY(aircraft->currentText().isEmpty());

    QTest::keyClick(aircraft, Qt::Key_Down);
    QCOMPARE(aircraft->currentText(), QStringLiteral("B17g"));
    QTest::keyClick(aircraft, Qt::Key_Down);
    QCOMPARE(aircraft->currentText(), QStringLiteral("B24j"));
}

QTEST_MAIN(TestForm1Keyboard)
#include "tst_form1_keyboard.moc"
