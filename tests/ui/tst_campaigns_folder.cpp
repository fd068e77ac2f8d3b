// The Campaigns folder the player chooses in the Main menu, or names on the
// command line for one run: Generate Campaign writes there and its note
// names it, Open Campaign starts there, the choice is kept between runs, and
// one that cannot take campaign files is told at start and writes nothing
// anywhere. On Linux the chooser offers the Wine prefixes found, and a
// folder in one is shown with its Windows form.

#include "application_setup.h"
#include "campaign_files.h"
#include "file_chooser.h"
#include "form1_fixture.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace kestavon;

namespace {

constexpr int kWait = 5000;

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

QString Shown(const Form1Fixture& form, const char* entry) {
    return form.window->findChild<QAction*>(QString::fromLatin1(entry))->text();
}

bool Enabled(const Form1Fixture& form, const char* entry) {
    return form.window->findChild<QAction*>(QString::fromLatin1(entry))->isEnabled();
}

// Generate Campaign for a campaign saved as "bob", with the other values
// left empty; gives the last box it showed.
RecordedMessage Generate(Form1Fixture& form) {
    form.Control<QLineEdit>("Text50")->setText("bob");
    form.Trigger("gencam");
    return Messages(form.services).last();
}

RecordedMessage Located(const QString& folder) {
    return {"You new campaign is located at: " + Native(folder + "/bob.cmg"), 64};
}

// An installed program: its folder, with Campaigns beside it.
struct Program {
    Program() { QDir(folder.path()).mkdir("Campaigns"); }
    std::string Folder() const { return Native(folder.path()).toStdString(); }
    QString Campaigns() const { return Native(folder.filePath("Campaigns")); }

    QTemporaryDir folder;
};

// An environment variable set for one test, and put back after it.
class Environment {
public:
    Environment(const char* name, const QByteArray& value) : name_(name), before_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }
    ~Environment() {
        if (had_) {
            qputenv(name_, before_);
        } else {
            qunsetenv(name_);
        }
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    const char* name_;
    QByteArray before_;
    bool had_;
};

const char kChosenCannotBeUsed[] =
    "The Campaigns folder you chose cannot be used: The folder %1 does not exist.\n"
    "Kestavon writes no campaign file until it can, and none anywhere else. To write elsewhere, choose "
    "another folder with Main \u203a Campaigns Folder....";
const char kGivenCannotBeUsed[] =
    "The Campaigns folder named on the command line cannot be used: The folder %1 does not exist.\n"
    "Kestavon writes no campaign file until it can, and none anywhere else.";
const char kTrouble[] =
    "Trouble encountered whe comleing the task.  Either caused by too many blank text fields or a tamped "
    "folder system.\nThe folder %1 does not exist.";

}  // namespace

class TestCampaignsFolder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ConfigureApplication(); }
    void cleanup() { QCOMPARE(LiveWindows(), QStringList()); }

    void aCampaignIsWrittenIntoTheChosenFolder();
    void theChoiceIsKeptBetweenRuns();
    void aFolderOnTheCommandLineIsForOneRun();
    void backToTheFolderBesideTheProgram();
    void aFolderThatCannotBeUsedIsToldOnceAndWritesNothing_data();
    void aFolderThatCannotBeUsedIsToldOnceAndWritesNothing();
    void theFolderInUseOpensOnTheDesktop();
    void theSideBarNamesItsPlaces();
#ifndef Q_OS_WIN
    void winePrefixesAreOfferedInTheSideBar();
    void aFolderInAPrefixIsShownWithItsWindowsForm();
#endif
};

// Chosen, the folder is used from then on: the chooser started in the one
// in use, the menu shows the new one, Generate writes there and says so,
// and Open Campaign starts there.
void TestCampaignsFolder::aCampaignIsWrittenIntoTheChosenFolder() {
    Program program;
    QTemporaryDir chosen;
    Form1Fixture form(program.Folder());
    QCOMPARE(Shown(form, "mnucampaignsinuse"), "Campaigns Folder &in Use: " + program.Campaigns());
    QVERIFY(!Enabled(form, "mnucampaignsbeside"));
    form.chosen_folder = chosen.path();
    form.Trigger("mnucampaignsfolder");
    QCOMPARE(form.folder_chooser_asked,
             (QList<QStringList>{{"Choose the Campaigns Folder", program.Campaigns()}}));
    QCOMPARE(Shown(form, "mnucampaignsinuse"), "Campaigns Folder &in Use: " + Native(chosen.path()));
    QVERIFY(Enabled(form, "mnucampaignsbeside"));

    QCOMPARE(Generate(form), Located(chosen.path()));
    QVERIFY(QFile::exists(chosen.filePath("bob.cmg")));
    QVERIFY(QDir(program.Campaigns()).isEmpty());
    form.Trigger("mnuopen");
    QCOMPARE(form.chooser_asked.front().at(1), Native(chosen.path()));
}

void TestCampaignsFolder::theChoiceIsKeptBetweenRuns() {
    Program program;
    QTemporaryDir settings;
    QTemporaryDir chosen;
    const QString file = settings.filePath("Kestavon.ini");
    {
        Form1Fixture first(program.Folder(), file);
        first.chosen_folder = chosen.path();
        first.Trigger("mnucampaignsfolder");
    }
    Form1Fixture second(program.Folder(), file);
    QCOMPARE(Shown(second, "mnucampaignsinuse"), "Campaigns Folder &in Use: " + Native(chosen.path()));
    QCOMPARE(Generate(second), Located(chosen.path()));
    QVERIFY(QFile::exists(chosen.filePath("bob.cmg")));
}

// --campaigns: used for the run, Open Campaign starts there though another
// folder was last opened from, and the next run has the player's choice.
void TestCampaignsFolder::aFolderOnTheCommandLineIsForOneRun() {
    Program program;
    QTemporaryDir settings;
    QTemporaryDir chosen;
    QTemporaryDir given;
    QTemporaryDir opened_before;
    const QString file = settings.filePath("Kestavon.ini");
    {
        Form1Fixture first(program.Folder(), file);
        first.chosen_folder = chosen.path();
        first.Trigger("mnucampaignsfolder");
        first.places.SetOpenCampaignFolder(Native(opened_before.path()));
    }
    {
        Form1Fixture run(program.Folder(), file);
        run.window->UseCampaignsFolderForThisRun(given.path());
        QCOMPARE(Shown(run, "mnucampaignsinuse"), "Campaigns Folder &in Use: " + Native(given.path()));
        QCOMPARE(Generate(run), Located(given.path()));
        QVERIFY(QFile::exists(given.filePath("bob.cmg")));
        run.Trigger("mnuopen");
        QCOMPARE(run.chooser_asked.front().at(1), Native(given.path()));
    }
    Form1Fixture next(program.Folder(), file);
    QCOMPARE(Shown(next, "mnucampaignsinuse"), "Campaigns Folder &in Use: " + Native(chosen.path()));
    QVERIFY(!QFile::exists(chosen.filePath("bob.cmg")));
}

void TestCampaignsFolder::backToTheFolderBesideTheProgram() {
    Program program;
    QTemporaryDir settings;
    QTemporaryDir chosen;
    const QString file = settings.filePath("Kestavon.ini");
    {
        Form1Fixture first(program.Folder(), file);
        first.chosen_folder = chosen.path();
        first.Trigger("mnucampaignsfolder");
        first.Trigger("mnucampaignsbeside");
        QCOMPARE(Shown(first, "mnucampaignsinuse"), "Campaigns Folder &in Use: " + program.Campaigns());
        QVERIFY(!Enabled(first, "mnucampaignsbeside"));
    }
    Form1Fixture next(program.Folder(), file);
    QCOMPARE(Generate(next), Located(program.Campaigns()));
    QVERIFY(QDir(chosen.path()).isEmpty());
    QVERIFY(Messages(next.services).size() > 1);  // the warnings of the empty values came first
}

void TestCampaignsFolder::aFolderThatCannotBeUsedIsToldOnceAndWritesNothing_data() {
    QTest::addColumn<bool>("for_this_run");
    QTest::addColumn<QString>("told");
    QTest::newRow("chosen, and gone since") << false << QString::fromUtf8(kChosenCannotBeUsed);
    QTest::newRow("named on the command line") << true << QString::fromUtf8(kGivenCannotBeUsed);
}

// Told at start, once, naming the folder and the reason; Generate Campaign
// then makes no folder and writes nowhere else, and its stop note says why.
void TestCampaignsFolder::aFolderThatCannotBeUsedIsToldOnceAndWritesNothing() {
    QFETCH(bool, for_this_run);
    QFETCH(QString, told);
    Program program;
    QTemporaryDir settings;
    QTemporaryDir parent;
    const QString file = settings.filePath("Kestavon.ini");
    const QString gone = parent.filePath("Campaigns");
    if (!for_this_run) {
        QVERIFY(QDir(parent.path()).mkdir("Campaigns"));
        Form1Fixture first(program.Folder(), file);
        first.chosen_folder = gone;
        first.Trigger("mnucampaignsfolder");
        QCoreApplication::processEvents();
        QVERIFY(Messages(first.services).isEmpty());  // it was there then
        QVERIFY(QDir(gone).removeRecursively());
    }
    Form1Fixture form(program.Folder(), file);
    if (for_this_run) form.window->UseCampaignsFolderForThisRun(gone);
    const QList<RecordedMessage> at_start{{told.arg(Native(gone)), 48}};
    QTRY_COMPARE_WITH_TIMEOUT(Messages(form.services), at_start, kWait);
    QCoreApplication::processEvents();
    QCOMPARE(Messages(form.services), at_start);

    QCOMPARE(Generate(form), RecordedMessage(QString::fromLatin1(kTrouble).arg(Native(gone)), 16));
    QVERIFY(!QFileInfo::exists(gone));
    QVERIFY(QDir(parent.path()).isEmpty());
    QVERIFY(QDir(program.Campaigns()).isEmpty());
}

void TestCampaignsFolder::theFolderInUseOpensOnTheDesktop() {
    Program program;
    Form1Fixture form(program.Folder());
    form.Trigger("mnucampaignsinuse");
    QCOMPARE(form.opened, QStringList{program.Campaigns()});
    QVERIFY(Messages(form.services).isEmpty());
    form.open_failure = "no program on this computer can open it";
    form.Trigger("mnucampaignsinuse");
    QCOMPARE(Messages(form.services),
             (QList<RecordedMessage>{{"The Campaigns folder " + program.Campaigns() +
                                          " cannot be opened: no program on this computer can open it.",
                                      48}}));
}

// Qt's own dialog with the places below its own entries, each drawn and read
// to screen readers by its name.
void TestCampaignsFolder::theSideBarNamesItsPlaces() {
    QTemporaryDir top;
    QVERIFY(QDir(top.path()).mkpath("pfx/drive_c"));
    const QString drive = top.filePath("pfx/drive_c");
    QFileDialog dialog(nullptr, "Choose", top.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const int own = static_cast<int>(dialog.sidebarUrls().size());
    OfferPlaces(dialog, {{"Steam: Wings Over Sim", drive}});
    QCOMPARE(dialog.sidebarUrls().size(), own + 1);
    QCOMPARE(dialog.sidebarUrls().last(), QUrl::fromLocalFile(drive));
    auto* sidebar = dialog.findChild<QListView*>("sidebar");
    QVERIFY(sidebar);
    const QModelIndex entry = sidebar->model()->index(own, 0);
    QCOMPARE(SidebarName(entry), QStringLiteral("Steam: Wings Over Sim"));
    QCOMPARE(entry.data(Qt::AccessibleTextRole).toString(), QStringLiteral("Steam: Wings Over Sim"));
    QCOMPARE(entry.data(Qt::ToolTipRole).toString(), "Steam: Wings Over Sim\n" + Native(drive));
    // The dialog's own entries keep their names.
    QCOMPARE(SidebarName(sidebar->model()->index(0, 0)), sidebar->model()->index(0, 0).data().toString());
}

#ifndef Q_OS_WIN
// A home folder with ~/.wine and Steam with a second library that its
// libraryfolders.vdf lists, holding Proton's prefix for a game whose
// manifest names it: both C: drives are offered, by name.
void TestCampaignsFolder::winePrefixesAreOfferedInTheSideBar() {
    QTemporaryDir top;
    const QDir home(top.filePath("home"));
    QVERIFY(home.mkpath(".wine/drive_c"));
    QVERIFY(home.mkpath(".local/share/Steam/steamapps"));
    QVERIFY(QDir(top.path()).mkpath("library/steamapps/compatdata/15320/pfx/drive_c"));
    QVERIFY(WriteContents(home.filePath(".local/share/Steam/steamapps/libraryfolders.vdf"),
                          "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" +
                              top.filePath("library").toUtf8() + "\"\n\t}\n}\n"));
    QVERIFY(WriteContents(top.filePath("library/steamapps/appmanifest_15320.acf"),
                          "\"AppState\"\n{\n\t\"appid\"\t\t\"15320\"\n\t\"name\"\t\t\"Wings Over Sim\"\n}\n"));
    const Environment home_folder("HOME", home.path().toUtf8());
    const Environment data("XDG_DATA_HOME", QByteArray());
    const Environment config("XDG_CONFIG_HOME", QByteArray());
    const Environment prefix("WINEPREFIX", QByteArray());

    Form1Fixture form;
    form.Trigger("mnucampaignsfolder");
    QCOMPARE(form.folder_chooser_sidebars,
             (QList<QStringList>{{"Wine = " + home.filePath(".wine/drive_c"),
                                  "Steam: Wings Over Sim = " + top.filePath("library/steamapps/compatdata/15320/pfx/drive_c")}}));
}

// (A short folder for the test, which the menu shows whole.)
void TestCampaignsFolder::aFolderInAPrefixIsShownWithItsWindowsForm() {
    QTemporaryDir top(QDir::tempPath() + "/k-XXXXXX");
    QVERIFY(QDir(top.path()).mkpath("pfx/drive_c/Sim/Campaigns"));
    QVERIFY(QDir(top.path()).mkpath("pfx/dosdevices"));
    QVERIFY(QFile::link("../drive_c", top.filePath("pfx/dosdevices/c:")));
    const QString folder = top.filePath("pfx/drive_c/Sim/Campaigns");
    Form1Fixture form;
    form.chosen_folder = folder;
    form.Trigger("mnucampaignsfolder");
    QCOMPARE(Shown(form, "mnucampaignsinuse"), "Campaigns Folder &in Use: " + folder + " (C:\\Sim\\Campaigns)");
}
#endif

QTEST_MAIN(TestCampaignsFolder)
#include "tst_campaigns_folder.moc"
