// The places a player uses, kept between runs in a settings file of the
// test's own: the missions folder, the folder Open Campaign last showed and
// Open Recent; a missing, damaged or unwritable settings file; and a window
// that still opens empty.

#include "application_setup.h"
#include "campaign_files.h"
#include "form1_fixture.h"
#include "remembered_places.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace kestavon;

namespace {

// The tests build a window through Form1Fixture, mostly on a settings file in a temporary folder,
// drive it by menu actions or OpenCampaign, and compare the menu texts and recorded messages with
// what is expected. Where places must outlive a run, a first window closes in an inner scope
// before a second one reads the same file. Choosing from Open Recent may take effect after the
// trigger returns, so those tests wait up to kWait milliseconds for the outcome.
constexpr int kWait = 5000;

QMenu* Recent(const Form1Fixture& form) { return form.Control<QMenu>("mnurecent"); }

QStringList RecentEntries(const Form1Fixture& form) {
    QStringList entries;
    // Texts come in menu order with their number and ampersand, so comparing the list checks order
    // and numbering together.
    for (const QAction* entry : Recent(form)->actions()) entries << entry->text();
    return entries;
}

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

// A campaign file named `name` in `folder`, as Generate Campaign writes it.
QString Campaign(const QTemporaryDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    // QVERIFY returns without a value and cannot stand in a function that returns a path, so a
    // failed write ends the whole program here.
    if (!WriteContents(path, Golden("filled.cmg"))) qFatal("cannot write %s", qPrintable(path));
    return path;
}

QString MissionsFolderShown(const Form1Fixture& form) {
    return form.window->findChild<QAction*>("mnumissionsfolder")->text();
}

const char kCannotRemember[] =
    "Kestavon could not remember your folders and recent campaigns for next time: its settings "
    "file %1 cannot be written. Everything else works as before.";

}  // namespace

class TestRememberedPlaces : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ConfigureApplication(); }
    // Runs after each test, and after each data row, when the test's own fixtures are already
    // destroyed; a window still alive then fails that test.
    void cleanup() { QCOMPARE(LiveWindows(), QStringList()); }

    void theSettingsFileIsThePlayersOwn();
    void placesAreKeptBetweenRuns();
    void theWindowStillOpensEmpty();
    void openRecentListsNewestFirstAtMostEight();
    void choosingARecentCampaignOpensItAskingFirst();
    void aRecentCampaignNoLongerThereIsTakenOff();
    void aDamagedSettingsFileGivesTheDefaults_data();
    void aDamagedSettingsFileGivesTheDefaults();
    void anUnwritableSettingsFileIsToldOnce_data();
    void anUnwritableSettingsFileIsToldOnce();
    void aGeneratedCampaignJoinsOpenRecent();
    void theSameCampaignByAnotherPathTakesOneEntry_data();
    void theSameCampaignByAnotherPathTakesOneEntry();
    void anAmpersandIsShownNotTakenForTheAccessKey();
    void aHandEditedListOfNineShowsEight();
    void twoRunningCopiesKeepEachOthersPlaces();
};

// Kestavon.ini under the organisation's folder in the per-user place.
void TestRememberedPlaces::theSettingsFileIsThePlayersOwn() {
    QTemporaryDir user;
    // Must come before UserFile is asked, so that the path is made under the temporary folder and
    // not the real per-user one.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, user.path());
    QCOMPARE(RememberedPlaces::UserFile(), user.path() + "/Quennard/Kestavon.ini");
}

void TestRememberedPlaces::placesAreKeptBetweenRuns() {
    QTemporaryDir settings;
    QTemporaryDir missions;
    QTemporaryDir campaigns;
    const QString file = settings.filePath("Kestavon.ini");
    const QString campaign = Campaign(campaigns, "bob.cmg");
    {
        // The inner scope destroys this window before the second is built, as between two runs.
        Form1Fixture first("/nonexistent", file);
        // a.mis is never created: only the folder it is in matters here.
        first.chosen_files = QStringList{missions.filePath("a.mis")};
        first.Trigger("mnumissionfiles");
        first.chosen = campaign;
        first.Trigger("mnuopen");
        QVERIFY(Messages(first.services).isEmpty());
    }
    Form1Fixture second("/nonexistent", file);
    QCOMPARE(MissionsFolderShown(second), "Missions &Folder: " + Native(missions.path()));
    QCOMPARE(RecentEntries(second),
             QStringList{"&1 bob.cmg  (" + Native(campaigns.path()) + ")"});
    // No file is set to be chosen in this second window; the two choosers are triggered to record
    // which folder each was asked to start in.
    second.Trigger("mnumissionfiles");
    second.Trigger("mnuopen");
    QCOMPARE(second.files_chooser_asked.front().at(1), Native(missions.path()));
    QCOMPARE(second.chooser_asked.front().at(1), Native(campaigns.path()));
    QVERIFY(Messages(second.services).isEmpty());
}

void TestRememberedPlaces::theWindowStillOpensEmpty() {
    QTemporaryDir settings;
    QTemporaryDir campaigns;
    const QString file = settings.filePath("Kestavon.ini");
    {
        Form1Fixture first("/nonexistent", file);
        first.window->OpenCampaign(Campaign(campaigns, "bob.cmg"));
    }
    Form1Fixture second("/nonexistent", file);
    QVERIFY(second.Control<QLineEdit>("Text1")->text().isEmpty());
    QCOMPARE(second.Control<QListWidget>("List1")->count(), 0);
    // One remembered entry proves the file was read, so the empty fields above are not empty for
    // want of a memory.
    QCOMPARE(RecentEntries(second).size(), 1);
}

void TestRememberedPlaces::openRecentListsNewestFirstAtMostEight() {
    QTemporaryDir campaigns;
    Form1Fixture form;
    QVERIFY(!Recent(form)->menuAction()->isEnabled());
    // Nine campaigns are one more than the menu holds, so c1, the oldest, must drop off.
    for (int n = 1; n <= 9; ++n) form.window->OpenCampaign(Campaign(campaigns, QString("c%1.cmg").arg(n)));
    form.window->OpenCampaign(campaigns.filePath("c5.cmg"));  // again: to the top, once
    QStringList expected;
    int place = 1;
    // After c9 the menu runs 9, 8, 7, 6, 5, 4, 3, 2; opening c5 again moves it to the front
    // without a second entry and without pushing out c2.
    for (int n : {5, 9, 8, 7, 6, 4, 3, 2}) {
        expected << QString("&%1 c%2.cmg  (%3)").arg(place++).arg(n).arg(Native(campaigns.path()));
    }
    QCOMPARE(RecentEntries(form), expected);
    QVERIFY(Recent(form)->menuAction()->isEnabled());
}

void TestRememberedPlaces::choosingARecentCampaignOpensItAskingFirst() {
    QTemporaryDir campaigns;
    Form1Fixture form;
    form.window->OpenCampaign(Campaign(campaigns, "bob.cmg"));
    // The edit makes the form differ from the opened campaign, which is what brings up the
    // question.
    form.Control<QLineEdit>("Text1")->setText("typed");
    form.services.answer = false;
    Recent(form)->actions().front()->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(Questions(form.services).size(), 1, kWait);
    QCOMPARE(form.Control<QLineEdit>("Text1")->text(), QStringLiteral("typed"));
    form.services.answer = true;
    // The action is fetched from the menu again, not kept from the first time, since the menu's
    // entries may have been replaced.
    Recent(form)->actions().front()->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(form.Control<QLineEdit>("Text1")->text(),
                              QStringLiteral("Battle of Britain"), kWait);
    // One question was refused and one accepted.
    QCOMPARE(Questions(form.services).size(), 2);
    QVERIFY(Messages(form.services).isEmpty());
}

void TestRememberedPlaces::aRecentCampaignNoLongerThereIsTakenOff() {
    QTemporaryDir campaigns;
    Form1Fixture form;
    form.window->OpenCampaign(Campaign(campaigns, "gone.cmg"));
    form.window->OpenCampaign(Campaign(campaigns, "kept.cmg"));
    // Leaves the form edited, so that the absence of a question at the end means something.
    form.Control<QLineEdit>("Text1")->clear();
    QVERIFY(QFile::remove(campaigns.filePath("gone.cmg")));
    // kept.cmg was opened last and stands at 0, so gone.cmg is at 1.
    Recent(form)->actions().at(1)->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(Messages(form.services).size(), 1, kWait);
    QCOMPARE(Messages(form.services).front(),
             RecordedMessage("The campaign file " + Native(campaigns.filePath("gone.cmg")) +
                                 " is no longer there, so it was taken off Open Recent.",
                             48));
    // The remaining entry is numbered again from 1.
    QCOMPARE(RecentEntries(form), QStringList{"&1 kept.cmg  (" + Native(campaigns.path()) + ")"});
    QVERIFY(Questions(form.services).isEmpty());  // nothing was to be opened
}

void TestRememberedPlaces::aDamagedSettingsFileGivesTheDefaults_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("empty") << QByteArray();
    // The length is given because the bytes begin with a zero: without it the array would end
    // there and be the same as the "empty" row.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe[\x01\x02=\x80\x00\n\x7f", 11);
    // Laid out as a proper settings file, so it is the values that must be turned down; the
    // doubled backslashes put the escapes themselves into the file.
    QTest::newRow("not places") << QByteArray(
        "[Places]\nMissionsFolder=not a folder\nRecentCampaigns=@Variant(\\0\\0\\0\\x7f)\n"
        "OpenCampaignFolder=\n");
    QTest::newRow("unclosed section") << QByteArray("[Places\nMissionsFolder=/x\n");
}

// The window opens as without a file, says nothing, and keeps its places
// in the file from then on.
void TestRememberedPlaces::aDamagedSettingsFileGivesTheDefaults() {
    QFETCH(QByteArray, contents);
    QTemporaryDir settings;
    QTemporaryDir missions;
    const QString file = settings.filePath("Kestavon.ini");
    QVERIFY(WriteContents(file, contents));
    {
        Form1Fixture form("/nonexistent", file);
        QCOMPARE(MissionsFolderShown(form), QStringLiteral("Missions &Folder: none"));
        QVERIFY(RecentEntries(form).isEmpty());
        form.chosen_files = QStringList{missions.filePath("a.mis")};
        form.Trigger("mnumissionfiles");
        QVERIFY(Messages(form.services).isEmpty());
    }
    // A new window shows that the folder reached the file, and was not merely held by the first
    // window.
    Form1Fixture again("/nonexistent", file);
    QCOMPARE(MissionsFolderShown(again), "Missions &Folder: " + Native(missions.path()));
}

void TestRememberedPlaces::anUnwritableSettingsFileIsToldOnce_data() {
    QTest::addColumn<QString>("blocker");  // made a folder or a file
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("settings");
    // Both rows block writing by what stands at the path, not by permissions, so they also hold
    // for an account that permissions do not stop.
    QTest::newRow("a folder in the file's place") << "Kestavon.ini" << true << "Kestavon.ini";
    QTest::newRow("a file in its folder's place") << "Quennard" << false << "Quennard/Kestavon.ini";
}

void TestRememberedPlaces::anUnwritableSettingsFileIsToldOnce() {
    QFETCH(QString, blocker);
    QFETCH(bool, folder);
    QFETCH(QString, settings);
    QTemporaryDir user;
    QTemporaryDir missions;
    QTemporaryDir campaigns;
    if (folder) {
        QVERIFY(QDir(user.path()).mkdir(blocker));
    } else {
        QVERIFY(WriteContents(user.filePath(blocker), "not a folder"));
    }
    const QString file = user.filePath(settings);
    Form1Fixture form("/nonexistent", file);
    // Opening the window alone must say nothing; the message is due only once there is something
    // to keep.
    QVERIFY(Messages(form.services).isEmpty());
    form.chosen_files = QStringList{missions.filePath("a.mis")};
    form.Trigger("mnumissionfiles");
    form.window->OpenCampaign(Campaign(campaigns, "bob.cmg"));
    form.Trigger("mnuforgetmissions");
    // Three actions went before, yet exactly one message is expected, with the file's path in
    // place of %1.
    QCOMPARE(Messages(form.services),
             (QList<RecordedMessage>{{QString::fromLatin1(kCannotRemember).arg(Native(file)), 48}}));
    // Kept for this run all the same.
    QCOMPARE(RecentEntries(form).size(), 1);
}

void TestRememberedPlaces::aGeneratedCampaignJoinsOpenRecent() {
    QTemporaryDir program;
    QVERIFY(QDir(program.path()).mkdir("Campaigns"));
    QTemporaryDir settings;
    const QString file = settings.filePath("Kestavon.ini");
    {
        Form1Fixture form(Native(program.path()).toStdString(), file);
        form.Control<QLineEdit>("Text50")->setText("bob");
        form.Trigger("gencam");
        QVERIFY(QFile::exists(program.filePath("Campaigns/bob.cmg")));
        QCOMPARE(RecentEntries(form),
                 QStringList{"&1 bob.cmg  (" + Native(program.filePath("Campaigns")) + ")"});
    }
    Form1Fixture next("/nonexistent", file);
    QCOMPARE(RecentEntries(next), QStringList{"&1 bob.cmg  (" + Native(program.filePath("Campaigns")) + ")"});
}

// Whichever way its path is spelled, a campaign takes one entry, by its
// full path with no "." or "..".
void TestRememberedPlaces::theSameCampaignByAnotherPathTakesOneEntry_data() {
    QTest::addColumn<QString>("spelled");  // within the campaigns folder, made current
    QTest::newRow("relative") << "bob.cmg";
    QTest::newRow("relative from here") << "./bob.cmg";
    QTest::newRow("through a folder and back") << "sub/../bob.cmg";
    QTest::newRow("through two") << "sub/deeper/../../bob.cmg";
}

void TestRememberedPlaces::theSameCampaignByAnotherPathTakesOneEntry() {
    QFETCH(QString, spelled);
    QTemporaryDir campaigns;
    QVERIFY(QDir(campaigns.path()).mkpath("sub/deeper"));
    const QString current = QDir::currentPath();
    QVERIFY(QDir::setCurrent(campaigns.path()));
    RecordingServices services;
    RememberedPlaces places(QString(), services);
    places.AddRecentCampaign(campaigns.filePath("bob.cmg"));
    places.AddRecentCampaign(spelled);
    places.AddRecentCampaign(campaigns.filePath("bob.cmg"));
    places.AddRecentCampaign(campaigns.filePath(spelled));
    QVERIFY(QDir::setCurrent(current));
    QCOMPARE(places.RecentCampaigns(), QStringList{campaigns.filePath("bob.cmg")});
}

// An "&" in a campaign's name or folder is shown as it is; the entry's
// number is its access key.
void TestRememberedPlaces::anAmpersandIsShownNotTakenForTheAccessKey() {
    QTemporaryDir parent;
    QVERIFY(QDir(parent.path()).mkdir("R&R"));
    const QString folder = parent.filePath("R&R");
    const QString campaign = folder + "/Bob & Co.cmg";
    QVERIFY(WriteContents(campaign, Golden("filled.cmg")));
    Form1Fixture form;
    form.window->OpenCampaign(campaign);
    const QString shown_folder = Native(folder).replace("&", "&&");
    QCOMPARE(RecentEntries(form), QStringList{"&1 Bob && Co.cmg  (" + shown_folder + ")"});
    QCOMPARE(QKeySequence::mnemonic(RecentEntries(form).front()), QKeySequence(Qt::ALT | Qt::Key_1));
}

// A settings file edited by hand, or by another version, with more recent
// campaigns than the menu holds: the first eight are shown, and the list
// stays at eight as campaigns are added.
void TestRememberedPlaces::aHandEditedListOfNineShowsEight() {
    QTemporaryDir settings;
    QTemporaryDir campaigns;
    const QString file = settings.filePath("Kestavon.ini");
    QStringList nine;
    for (int n = 1; n <= 9; ++n) nine << campaigns.filePath(QString("c%1.cmg").arg(n));
    QVERIFY(WriteContents(file, ("[Places]\nRecentCampaigns=" + nine.join(", ") + "\n").toUtf8()));
    const auto entries = [&campaigns](const QStringList& names) {
        QStringList expected;
        for (int i = 0; i < names.size(); ++i) {
            expected << QString("&%1 %2  (%3)").arg(i + 1).arg(names.at(i), Native(campaigns.path()));
        }
        return expected;
    };
    Form1Fixture form("/nonexistent", file);
    QCOMPARE(RecentEntries(form), entries({"c1.cmg", "c2.cmg", "c3.cmg", "c4.cmg", "c5.cmg", "c6.cmg",
                                           "c7.cmg", "c8.cmg"}));
    form.window->OpenCampaign(Campaign(campaigns, "new.cmg"));
    QCOMPARE(RecentEntries(form), entries({"new.cmg", "c1.cmg", "c2.cmg", "c3.cmg", "c4.cmg", "c5.cmg",
                                           "c6.cmg", "c7.cmg"}));
}

// Two copies of the program running at once, each with the places it read
// when it started: what one keeps, the other's changes keep too.
void TestRememberedPlaces::twoRunningCopiesKeepEachOthersPlaces() {
    QTemporaryDir settings;
    QTemporaryDir folders;
    const QString file = settings.filePath("Kestavon.ini");
    const QString a = folders.filePath("a.cmg");
    const QString b = folders.filePath("b.cmg");
    const QString c = folders.filePath("c.cmg");
    RecordingServices services;
    RememberedPlaces first(file, services);
    RememberedPlaces second(file, services);
    first.AddRecentCampaign(a);
    second.AddRecentCampaign(b);
    QCOMPARE(second.RecentCampaigns(), (QStringList{b, a}));
    first.AddRecentCampaign(c);
    QCOMPARE(first.RecentCampaigns(), (QStringList{c, b, a}));
    second.RemoveRecentCampaign(a);
    first.SetMissionsFolder(folders.path());
    second.SetOpenCampaignFolder(settings.path());

    const RememberedPlaces started_later(file, services);
    QCOMPARE(started_later.RecentCampaigns(), (QStringList{c, b}));
    QCOMPARE(started_later.MissionsFolder(), folders.path());
    QCOMPARE(started_later.OpenCampaignFolder(), settings.path());
    QVERIFY(services.boxes.empty());
}

// Creates the application object before any test runs, which the windows need.
QTEST_MAIN(TestRememberedPlaces)
#include "tst_remembered_places.moc"
