// The menu bar of the main window and what its entries and the Exit button
// do: Generate Campaign (see tst_form1_generation), Exit, Program Information
// and View Readme.

#include "application_setup.h"
#include "form1_fixture.h"
#include "form2.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kestavon;

namespace {

// Triggers the menu entries and the Exit button and checks what follows: which windows are open,
// and which messages, questions and opened files the fixture has recorded. The about box is found
// by searching the application's top-level widgets, and the tests count the boxes to tell a reused
// one from a second one. The cases that end the program run their last step inside RunProgramWith
// and compare the code it returns. The readme cases change the working directory, which the whole
// process shares, and put it back before they check anything.
QList<QWidget*> AboutBoxes() {
    // A widget deleted through deleteLater goes only when its posted event is handled, normally
    // back in the event loop. Sending those events here means a closed box is really gone, and
    // pointers that watch it are null, before the search begins.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<QWidget*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (dynamic_cast<Form2*>(widget) && widget->isVisible()) {
            boxes << widget;
        }
    }
    return boxes;
}

// Opening for writing is enough to create the file. It stays empty, since the readme cases depend
// on where it is and not on what it holds.
void WriteFile(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

}  // namespace

class TestForm1Menus : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ConfigureApplication(); }
    // Some cases return with the about box still open, so this also checks that no such box
    // outlives its test.
    void cleanup() { QCOMPARE(LiveWindows(), QStringList()); }

    void menuTree();
    void exit_data();
    void exit();
    void titleBarCloseLeavesAboutBoxRunning();
    void oneAboutBoxHoweverOftenAsked();
    void mainWindowStaysUsableWithAboutBox();
    void viewReadme_data();
    void viewReadme();
    void viewReadmeWithoutTheGuideSaysWhereItLooked_data();
    void viewReadmeWithoutTheGuideSaysWhereItLooked();
    void viewReadmeTellsWhyTheDesktopCouldNotOpenIt();
};

// Each entry: where it sits, its name, its caption and its shortcut, if
// any, and whether it is greyed out; "-" is a separator. With no campaign
// opened yet and no missions folder known, Open Recent and the missions
// folder's entries have nothing to offer; with no Campaigns folder chosen,
// the one beside the program is in use.
void TestForm1Menus::menuTree() {
    Form1Fixture form;
    const QStringList expected = {
        "mnumain &Main",
        "  mnuopen &Open Campaign... Ctrl+O",
        "  mnurecent Open &Recent (greyed)",
        "  gencam &Generate Campaign",
        "  mnucheck Chec&k Campaign... Ctrl+K",
        "  mnustripe2 -",
        "  mnumissionfiles Add &Mission Files... Ctrl+M",
        "  mnumissionsfolder Missions &Folder: none (greyed)",
        "  mnuforgetmissions Forget Missions Fol&der (greyed)",
        "  mnustripe3 -",
        "  mnucampaignsfolder &Campaigns Folder...",
        "  mnucampaignsinuse Campaigns Folder &in Use: /nonexistent/Campaigns",
        "  mnucampaignsbeside &Back to the Campaigns Folder beside the Program (greyed)",
        "  mnustripe -",
        "  mnuexit &Exit",
        "mnuabout &About",
        "  mnuprogvers Program &Information",
        "  mnustripe1 -",
        "  mnureadme &View Readme...",
    };
    QStringList tree;
    for (QAction* title : form.window->MenuBar()->actions()) {
        tree << title->objectName() + ' ' + title->text();
        QVERIFY(title->menu());
        for (QAction* entry : title->menu()->actions()) {
            QString line = "  " + entry->objectName() + ' ' +
                           (entry->isSeparator() ? QStringLiteral("-") : entry->text());
            if (!entry->shortcut().isEmpty()) {
                line += ' ' + entry->shortcut().toString(QKeySequence::PortableText);
            }
            if (!entry->isEnabled()) {
                line += " (greyed)";
            }
            tree << line;
            QVERIFY(entry->isVisible());
            QVERIFY(!entry->isCheckable());
        }
    }
    QCOMPARE(tree, expected);
}

void TestForm1Menus::exit_data() {
    QTest::addColumn<bool>("from_menu");
    QTest::addColumn<bool>("about_box_open");
    QTest::newRow("menu") << true << false;
    QTest::newRow("button") << false << false;
    QTest::newRow("menu, about box open") << true << true;
    QTest::newRow("button, about box open") << false << true;
}

void TestForm1Menus::exit() {
    QFETCH(bool, from_menu);
    QFETCH(bool, about_box_open);
    Form1Fixture form;
    // Leaves a change that is not saved, so that leaving the program has something to ask about.
    QTest::keyClicks(form.Control<QWidget>("Text1"), "unsaved");
    if (about_box_open) {
        form.Trigger("mnuprogvers");
        // Makes sure the box is open beforehand; otherwise its absence after the exit would prove
        // nothing.
        QCOMPARE(AboutBoxes().size(), 1);
    }
    // Asking a Qt application to quit has no effect while its event loop is not running, so the
    // exit is triggered from inside the running program.
    const int code = RunProgramWith([&] {
        if (from_menu) {
            form.Trigger("mnuexit");
        } else {
            QTest::mouseClick(form.Control<QPushButton>("Command5"), Qt::LeftButton);
        }
    });
    QCOMPARE(code, 0);
    QVERIFY(!form.window->isVisible());
    QVERIFY(AboutBoxes().isEmpty());
    QVERIFY(Messages(form.services).isEmpty());
    // One question in all four rows: neither the way out nor an open about box may add a second.
    QCOMPARE(Questions(form.services).size(), 1);  // answered Discard
}

// Closing the main window from its title bar closes it alone; the program
// goes on while the about box is open and ends when OK closes that.
void TestForm1Menus::titleBarCloseLeavesAboutBoxRunning() {
    Form1Fixture form;
    form.Trigger("mnuprogvers");
    // Qt emits this signal when the last visible window closes. It must stay silent while the
    // about box is open and come once when that box closes, so the spy is set up before the first
    // close.
    QSignalSpy last_window_closed(qApp, &QGuiApplication::lastWindowClosed);
    QVERIFY(form.window->close());
    QCOMPARE(AboutBoxes().size(), 1);
    QCOMPARE(last_window_closed.size(), 0);
    // The click on OK is the only thing done in here, so the program has to end by itself once its
    // last window is gone.
    const int code = RunProgramWith([] {
        QWidget* about_box = AboutBoxes().value(0);
        QTest::mouseClick(about_box->findChild<QPushButton*>(QStringLiteral("Command1")),
                          Qt::LeftButton);
    });
    QCOMPARE(code, 0);
    QCOMPARE(last_window_closed.size(), 1);
    QVERIFY(AboutBoxes().isEmpty());
}

void TestForm1Menus::oneAboutBoxHoweverOftenAsked() {
    Form1Fixture form;
    form.Trigger("mnuprogvers");
    // A QPointer turns null when its widget is destroyed, which lets the check further down tell a
    // destroyed box from a hidden one.
    const QPointer<QWidget> first = AboutBoxes().value(0);
    QVERIFY(first);
    // Takes the box away from where it opened, so that a box loaded again would give itself away
    // by its position.
    first->move(first->pos() + QPoint(40, 40));  // the user moves it
    form.Trigger("mnuprogvers");
    QCOMPARE(AboutBoxes(), QList<QWidget*>({first.data()}));
    const QPoint moved = first->pos();
    form.Trigger("mnuprogvers");
    QCOMPARE(first->pos(), moved);  // brought to the front, not loaded again

    QTest::mouseClick(first->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    // This call has to come before the check of `first`, because it also carries out the pending
    // deletions.
    QVERIFY(AboutBoxes().isEmpty());
    QVERIFY(!first);
    form.Trigger("mnuprogvers");
    QCOMPARE(AboutBoxes().size(), 1);
    QVERIFY(AboutBoxes().front()->pos() != moved);  // loaded afresh, centred again
}

void TestForm1Menus::mainWindowStaysUsableWithAboutBox() {
    Form1Fixture form;
    form.Trigger("mnuprogvers");
    // A modal box would keep clicks from the main window. The click below then shows that the
    // window really answers, by opening a panel.
    QVERIFY(!QApplication::activeModalWidget());
    QTest::mouseClick(form.Control<QPushButton>("Command3"), Qt::LeftButton);
    QVERIFY(form.Control<QWidget>("Frame3")->isVisible());
}

void TestForm1Menus::viewReadme_data() {
    QTest::addColumn<bool>("in_working_directory");
    QTest::addColumn<bool>("in_application_folder");
    QTest::addColumn<bool>("opens_application_folder_copy");
    // With a copy in both places the one beside the program wins; the working directory is only
    // the second choice.
    QTest::newRow("in both: the program's own") << true << true << true;
    QTest::newRow("only in the working directory") << true << false << false;
    QTest::newRow("only beside the program") << false << true << true;
}

void TestForm1Menus::viewReadme() {
    QFETCH(bool, in_working_directory);
    QFETCH(bool, in_application_folder);
    QFETCH(bool, opens_application_folder_copy);
    QTemporaryDir working_directory;
    QTemporaryDir application_folder;
    if (in_working_directory) {
        WriteFile(working_directory.filePath(QStringLiteral("readme.doc")));
    }
    if (in_application_folder) {
        WriteFile(application_folder.filePath(QStringLiteral("readme.doc")));
    }
    const QString previous_directory = QDir::currentPath();
    QVERIFY(QDir::setCurrent(working_directory.path()));
    Form1Fixture form(QDir::toNativeSeparators(application_folder.path()).toStdString());
    form.Trigger("mnureadme");
    // Asked twice, to show that the note and the opening are repeated each time.
    form.Trigger("mnureadme");
    // Put back before the checks, since a failing check returns at once and would leave later
    // tests in a folder that is about to be deleted.
    QDir::setCurrent(previous_directory);

    const RecordedMessage note = {"Please read the README thouroghly!", 64};
    QCOMPARE(Messages(form.services), QList<RecordedMessage>({note, note}));
    // Both operands are existing objects, so the conditional picks one by reference; a
    // QTemporaryDir cannot be copied.
    const QString expected =
        (opens_application_folder_copy ? application_folder : working_directory)
            .filePath(QStringLiteral("readme.doc"));
    QCOMPARE(form.opened, QStringList({expected, expected}));
}

// The note, then a warning that names the guide and the folders it is not
// in; the desktop is not asked.
void TestForm1Menus::viewReadmeWithoutTheGuideSaysWhereItLooked_data() {
    QTest::addColumn<bool>("started_in_the_programs_folder");
    QTest::newRow("started elsewhere") << false;
    QTest::newRow("started in the program's folder") << true;
}

void TestForm1Menus::viewReadmeWithoutTheGuideSaysWhereItLooked() {
    QFETCH(bool, started_in_the_programs_folder);
    QTemporaryDir working_directory;
    QTemporaryDir application_folder;
    const QString program = QDir::toNativeSeparators(application_folder.path());
    const QString elsewhere = QDir::toNativeSeparators(working_directory.path());
    const QString previous_directory = QDir::currentPath();
    // Started in the program's folder, the two places to look are the same one, and the warning
    // then names it once instead of twice.
    QVERIFY(QDir::setCurrent(started_in_the_programs_folder ? application_folder.path() : working_directory.path()));
    Form1Fixture form(program.toStdString());
    form.Trigger("mnureadme");
    QDir::setCurrent(previous_directory);

    const QString where = started_in_the_programs_folder
                              ? "it is not in the folder " + program
                              : "it is in neither the folder " + program + " nor the folder " + elsewhere;
    QCOMPARE(Messages(form.services),
             QList<RecordedMessage>({{"Please read the README thouroghly!", 64},
                                     {"The player's guide readme.doc cannot be opened: " + where + ".", 48}}));
    QCOMPARE(form.opened, QStringList());
}

void TestForm1Menus::viewReadmeTellsWhyTheDesktopCouldNotOpenIt() {
    QTemporaryDir application_folder;
    const QString readme = application_folder.filePath(QStringLiteral("readme.doc"));
    WriteFile(readme);
    // An empty folder to start from, so that the guide can only be found beside the program.
    QTemporaryDir working_directory;
    const QString previous_directory = QDir::currentPath();
    QVERIFY(QDir::setCurrent(working_directory.path()));
    Form1Fixture form(QDir::toNativeSeparators(application_folder.path()).toStdString());
    // Set before the entry is triggered; the text comes back as the reason at the end of the
    // warning.
    form.open_failure = QStringLiteral("no program on this computer can open it");
    form.Trigger("mnureadme");
    QDir::setCurrent(previous_directory);

    // The desktop was asked, unlike in the case without a guide, and the failure did not lead to a
    // second try elsewhere.
    QCOMPARE(form.opened, QStringList({readme}));
    QCOMPARE(Messages(form.services),
             QList<RecordedMessage>({{"Please read the README thouroghly!", 64},
                                     {"The player's guide " + QDir::toNativeSeparators(readme) +
                                          " cannot be opened: no program on this computer can open it.",
                                      48}}));
}

QTEST_MAIN(TestForm1Menus)
#include "tst_form1_menus.moc"
