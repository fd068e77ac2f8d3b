// The entries of the mission list that name no file in the missions folder:
// marked where the player sees them and a screen reader reads them, never
// in the value written; following the entries and the folder's files as
// they come and go; cleared when the folder is forgotten; listed by
// Generate Campaign in one warning.

#include "application_setup.h"
#include "campaign_files.h"
#include "form1_fixture.h"
#include "language.h"
#include "mission_marks.h"
#include "missions_folder.h"
#include "row_height_delegate.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QSemaphore>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <system_error>

using namespace kestavon;

namespace {

// The longest wait, in milliseconds, for marks that depend on the folder having been read. The
// polling macros go on as soon as the condition holds, so a passing test seldom takes this long.
constexpr int kWait = 5000;

// Creates an empty file, or empties one already there, and closes it on return. False means it
// could not be opened, so callers wrap the call in QVERIFY.
bool Touch(const QTemporaryDir& folder, const QString& name) {
    QFile file(folder.filePath(name));
    return file.open(QIODevice::WriteOnly);
}

// Adds an entry the way a player types it, without touching the missions folder. The name need not
// belong to a file, which is how the tests get entries to be marked.
void Add(Form1Fixture& form, const QString& name) {
    form.Control<QLineEdit>("Text2")->setText(name);
    QTest::mouseClick(form.Control<QWidget>("Command2"), Qt::LeftButton);
}

// The entries shown as not found, as the list shows them.
QStringList Marked(const Form1Fixture& form) {
    const auto* list = form.Control<QListWidget>("List1");
    QStringList marked;
    for (int row = 0; row < list->count(); ++row) {
        // The mark is kept in a role of its own, apart from the item's text. An empty or missing
        // value means not marked, and what is collected is the entry's name, not the mark.
        const QString mark = list->item(row)->data(kShownMarkRole).toString();
        if (!mark.isEmpty()) marked << list->item(row)->text();
    }
    return marked;
}

// Makes `folder` the missions folder by choosing `name` from it.
void ChooseFrom(Form1Fixture& form, const QTemporaryDir& folder, const QString& name) {
    // The chosen name also becomes an entry, so in these tests it is row 0 and the names added
    // later follow it.
    form.chosen_files = QStringList{folder.filePath(name)};
    form.Trigger("mnumissionfiles");
}

// Messages, captions and tooltips show folders with the platform's separators, while QTemporaryDir
// gives forward slashes.
QString Native(const QTemporaryDir& folder) { return QDir::toNativeSeparators(folder.path()); }

QString FolderShown(const Form1Fixture& form) {
    return form.window->findChild<QAction*>("mnumissionsfolder")->text();
}

// A listing of the missions folder that the test holds, as a share that no
// longer answers holds one: the first listing of `folder` waits, before or
// after reading it, until the test lets it go; every other listing runs as
// the program's own. Let go at the latest when it goes.
class HeldListing {
public:
    enum class Wait { BeforeReading, AfterReading };

    HeldListing(const QTemporaryDir& folder, Wait wait) : state_(std::make_shared<State>()) {
        state_->folder = std::filesystem::u8path(Native(folder).toStdString());
        state_->wait = wait;
    }
    ~HeldListing() { LetGo(); }
    HeldListing(const HeldListing&) = delete;
    HeldListing& operator=(const HeldListing&) = delete;

    // For the window's missions folder, before it is set.
    void HoldIn(const Form1Fixture& form) const {
        auto* folder = form.window->findChild<MissionsFolder*>();
        if (!folder) qFatal("the window has no missions folder");
        folder->SetLister([state = state_](const std::filesystem::path& path, std::error_code& error) {
            if (path != state->folder || state->held.exchange(true)) return ListMissionFolder(path, error);
            // The listing's result is queued to the window's thread before
            // its thread ends, so it has been taken once the end is seen.
            QObject::connect(QThread::currentThread(), &QThread::finished, QCoreApplication::instance(),
                             [state] { state->delivered = true; });
            if (state->wait == Wait::BeforeReading) state->Hold();
            std::optional<MissionFolderListing> listing = ListMissionFolder(path, error);
            if (state->wait == Wait::AfterReading) state->Hold();
            return listing;
        });
    }
    // True once the held listing waits.
    bool Waiting() const { return state_->waiting.tryAcquire(1, kWait); }
    void LetGo() {
        if (!let_go_) state_->let_go.release();
        let_go_ = true;
    }
    // True once the held listing's result has reached the window's thread
    // and been taken or dropped there.
    bool Delivered() const { return state_->delivered; }

private:
    struct State {
        void Hold() {
            waiting.release();
            let_go.acquire();
        }
        std::filesystem::path folder;
        Wait wait = Wait::BeforeReading;
        std::atomic<bool> held{false};
        QSemaphore waiting;
        QSemaphore let_go;
        std::atomic<bool> delivered{false};
    };
    std::shared_ptr<State> state_;
    bool let_go_ = false;
};

}  // namespace

class TestMissionMarks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ConfigureApplication(); }
    void cleanup() {
        // Some rows switch to Russian or German. Cleanup runs even after a failed test, so the
        // next one starts in English, which the texts it compares need.
        UseLanguage(QStringLiteral("en"));
        QCOMPARE(LiveWindows(), QStringList());
    }

    void noMissionsFolderNoMarks();
    void marksFollowTheEntries();
    void marksFollowTheFolderAsFilesComeAndGo();
    void theMarkIsSeenAndReadButNotWritten_data();
    void theMarkIsSeenAndReadButNotWritten();
    void marksAreNoChangeToTheCampaign();
    void forgettingTheFolderClearsTheMarks();
    void aFolderThatGoesIsToldOnceEachTime();
    void whyAFolderCannotBeReadIsInThePlayersWords_data();
    void whyAFolderCannotBeReadIsInThePlayersWords();
    void generateListsTheEntriesNotFound();
    void generateWithoutAMissionsFolderWarnsOfNothingMore();
    void generateKeepsTheListingItBeganWith_data();
    void generateKeepsTheListingItBeganWith();
    void aListingHeldUpIsDroppedWhenTheFolderChanges_data();
    void aListingHeldUpIsDroppedWhenTheFolderChanges();
    void aFileThatComesWhileTheFolderIsReadIsMarked();
    void aListingThatOutlivesTheWindowGoesNowhere();
};

void TestMissionMarks::noMissionsFolderNoMarks() {
    Form1Fixture form;
    Add(form, "nowhere.mis");
    QVERIFY(Marked(form).isEmpty());
    QCOMPARE(form.window->findChild<QAction*>("mnumissionsfolder")->text(),
             QStringLiteral("Missions &Folder: none"));
    // With no folder there is nothing to show or forget, so both menu entries must be disabled.
    QVERIFY(!form.window->findChild<QAction*>("mnumissionsfolder")->isEnabled());
    QVERIFY(!form.window->findChild<QAction*>("mnuforgetmissions")->isEnabled());
}

void TestMissionMarks::marksFollowTheEntries() {
    QTemporaryDir missions;
    QVERIFY(Touch(missions, "Dover01.mis"));
    Form1Fixture form;
    ChooseFrom(form, missions, "Dover01.mis");
    Add(form, "gone.mis");
    Add(form, "DOVER01.MIS");  // Windows finds it in any letter case
    // Polled, since the marks appear only once the folder has been read. DOVER01.MIS must count as
    // found although the file is Dover01.mis.
    QTRY_COMPARE_WITH_TIMEOUT(Marked(form), QStringList{"gone.mis"}, kWait);

    auto* list = form.Control<QListWidget>("List1");
    // Row 2 held DOVER01.MIS, which was found; its new name matches no file.
    list->item(2)->setText("dover02.mis");  // as an edit in place sets it
    // Compared without waiting: once the folder is known, a changed entry must be marked or
    // cleared at once.
    QCOMPARE(Marked(form), (QStringList{"gone.mis", "dover02.mis"}));
    // The opposite change: gone.mis becomes a name the folder has, so its mark goes and only row 2
    // keeps one.
    list->item(1)->setText("dover01.mis");
    QCOMPARE(Marked(form), (QStringList{"dover02.mis"}));
    // takeItem hands the item over to the caller, so it has to be deleted here. The two entries
    // left are both found.
    delete list->takeItem(2);
    QVERIFY(Marked(form).isEmpty());
}

void TestMissionMarks::marksFollowTheFolderAsFilesComeAndGo() {
    QTemporaryDir missions;
    QVERIFY(Touch(missions, "a.mis"));
    Form1Fixture form;
    ChooseFrom(form, missions, "a.mis");
    Add(form, "b.mis");
    QTRY_COMPARE_WITH_TIMEOUT(Marked(form), QStringList{"b.mis"}, kWait);
    // The file's name differs from the entry b.mis in letter case and must still clear its mark.
    QVERIFY(Touch(missions, "B.mis"));
    QTRY_VERIFY_WITH_TIMEOUT(Marked(form).isEmpty(), kWait);
    // The other direction: an entry that was found loses its file and must become marked without
    // being touched.
    QVERIFY(QFile::remove(missions.filePath("a.mis")));
    QTRY_COMPARE_WITH_TIMEOUT(Marked(form), QStringList{"a.mis"}, kWait);
    // Single files coming and going change the marks only; no message may interrupt the player.
    QVERIFY(Messages(form.services).isEmpty());
}

// Shown after the name and in a colour of its own, read with the entry by a
// screen reader, the folder in the tooltip; the item's text is the name.
void TestMissionMarks::theMarkIsSeenAndReadButNotWritten_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("seen");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("tip");  // before the folder
    // The three texts differ in form: brackets after two spaces for the eye, a comma for the
    // screen reader, and a sentence ending in a space to which the folder is added.
    QTest::newRow("English") << "en" << "gone.mis  (not in missions folder)"
                             << "gone.mis, not in the missions folder"
                             << "gone.mis is not in the missions folder ";
    QTest::newRow("Russian") << "ru" << QString::fromUtf8("gone.mis  (нет в папке миссий)")
                             << QString::fromUtf8("gone.mis, нет в папке миссий")
                             << QString::fromUtf8("gone.mis нет в папке миссий ");
    // The empty strings make the test skip the tooltip and the screen reader for this row and
    // check only the text drawn.
    QTest::newRow("German") << "de" << QString::fromUtf8("gone.mis  (nicht im Missionsordner)")
                            << QString() << QString();
}

void TestMissionMarks::theMarkIsSeenAndReadButNotWritten() {
    QFETCH(QString, language);
    QFETCH(QString, seen);
    QFETCH(QString, read);
    QFETCH(QString, tip);
    UseLanguage(language);
    QTemporaryDir program;
    // The campaign is written into this folder near the end of the test, so it must exist by then.
    QVERIFY(QDir(program.path()).mkdir("Campaigns"));
    QTemporaryDir missions;
    QVERIFY(Touch(missions, "here.mis"));
    Form1Fixture form(QDir::toNativeSeparators(program.path()).toStdString());
    ChooseFrom(form, missions, "here.mis");
    Add(form, "gone.mis");
    QTRY_COMPARE_WITH_TIMEOUT(Marked(form), QStringList{"gone.mis"}, kWait);

    auto* list = form.Control<QListWidget>("List1");
    // The text each row draws, as the list's delegate (a RowHeightDelegate)
    // makes it.
    const auto shown = [list](int row) {
        // The using-declaration makes initStyleOption public, so the test can ask for the text a
        // row would draw without painting anything.
        struct Drawing : RowHeightDelegate {
            using RowHeightDelegate::initStyleOption;
        } drawing;
        QStyleOptionViewItem option;
        option.initFrom(list);
        drawing.initStyleOption(&option, list->model()->index(row, 0));
        return option.text;
    };
    // The lambda uses a delegate of its own, so its answers say something about the list only if
    // the list's delegate is of the same class. The cast gives null for any other.
    QVERIFY(dynamic_cast<RowHeightDelegate*>(list->itemDelegate()));
    QCOMPARE(shown(0), QStringLiteral("here.mis"));
    QCOMPARE(shown(1), seen);
    // Only a difference is asked for, so the colour can be changed without touching the test.
    QVERIFY(list->item(1)->foreground().color() != list->item(0)->foreground().color());
    if (!tip.isEmpty()) QCOMPARE(list->item(1)->toolTip(), tip + Native(missions));
    // An entry that is found gets no tooltip at all.
    QVERIFY(list->item(0)->toolTip().isEmpty());

    if (!read.isEmpty()) {
        // Qt keeps and owns the interface, so it is not deleted here.
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(list);
        QVERIFY(reader);
        QStringList names;
        for (int child = 0; child < reader->childCount(); ++child) {
            names << reader->child(child)->text(QAccessible::Name);
        }
        // The whole list is compared, so the entry that is found must be read as its bare name
        // too.
        QCOMPARE(names, (QStringList{"here.mis", read}));
    }

    form.Control<QLineEdit>("Text50")->setText("bob");
    form.Trigger("gencam");
    const QByteArray written = Contents(program.filePath("Campaigns/bob.cmg"));
    // The line must end right after the name. A mark written behind it would come between gone.mis
    // and the line break, so this check works in every language of the table.
    QVERIFY(written.contains("=gone.mis\r\n"));
    QVERIFY(!written.contains("not in"));
}

// A campaign just written holds no unwritten changes however the marks
// change after it.
void TestMissionMarks::marksAreNoChangeToTheCampaign() {
    QTemporaryDir program;
    QVERIFY(QDir(program.path()).mkdir("Campaigns"));
    QTemporaryDir missions;
    QVERIFY(Touch(missions, "a.mis"));
    Form1Fixture form(QDir::toNativeSeparators(program.path()).toStdString());
    ChooseFrom(form, missions, "a.mis");
    Add(form, "b.mis");
    QTRY_COMPARE_WITH_TIMEOUT(Marked(form), QStringList{"b.mis"}, kWait);
    form.Control<QLineEdit>("Text50")->setText("bob");
    form.Trigger("gencam");
    // The mark on b.mis goes only after the campaign has been written, so whatever clearing it
    // does to the item happens when no changes are pending.
    QVERIFY(Touch(missions, "b.mis"));
    QTRY_VERIFY_WITH_TIMEOUT(Marked(form).isEmpty(), kWait);
    // Were the question asked, this answer would keep the window open, so a close() that succeeds
    // and an empty list of questions both show that the marks counted as no change.
    form.services.answer = false;
    QVERIFY(form.window->close());
    QVERIFY(Questions(form.services).isEmpty());
}

void TestMissionMarks::forgettingTheFolderClearsTheMarks() {
    QTemporaryDir missions;
    QVERIFY(Touch(missions, "a.mis"));
    Form1Fixture form;
    ChooseFrom(form, missions, "a.mis");
    Add(form, "b.mis");
    QTRY_COMPARE_WITH_TIMEOUT(Marked(form), QStringList{"b.mis"}, kWait);
    form.Trigger("mnuforgetmissions");
    // Checked at once: forgetting must clear the marks itself, without waiting for another look at
    // the folder.
    QVERIFY(Marked(form).isEmpty());
    QCOMPARE(form.window->findChild<QAction*>("mnumissionsfolder")->text(),
             QStringLiteral("Missions &Folder: none"));
    // The folder's files no longer count: nothing comes back.
    QVERIFY(QFile::remove(missions.filePath("a.mis")));
    // The folder never had a c.mis, so this entry would be marked if the folder were still in use.
    Add(form, "c.mis");
    QVERIFY(Marked(form).isEmpty());
}

// Told when it goes, not again while it stays gone, and again when it goes
// after it came back; meanwhile nothing is marked.
void TestMissionMarks::aFolderThatGoesIsToldOnceEachTime() {
    QTemporaryDir parent;
    QDir root(parent.path());
    // The missions folder lies inside the temporary one, so it can be removed and made again under
    // the same path while its parent stays.
    QVERIFY(root.mkdir("Missions"));
    const QString folder = root.filePath("Missions");
    // The temporary QFile creates a.mis and closes it at the end of the statement, before the
    // folder is put to use.
    QVERIFY(QFile(folder + "/a.mis").open(QIODevice::WriteOnly));
    Form1Fixture form;
    form.chosen_files = QStringList{folder + "/a.mis"};
    form.Trigger("mnumissionfiles");
    Add(form, "b.mis");
    QTRY_COMPARE_WITH_TIMEOUT(Marked(form), QStringList{"b.mis"}, kWait);

    // Counts only the messages that begin this way, so it can be polled while the folder goes and
    // comes back.
    const auto told = [&form] {
        int count = 0;
        for (const RecordedMessage& message : Messages(form.services)) {
            if (message.first.startsWith("The missions folder ")) ++count;
        }
        return count;
    };
    QVERIFY(QDir(folder).removeRecursively());
    QTRY_COMPARE_WITH_TIMEOUT(told(), 1, kWait);
    // The reason in the brackets is not compared; the start and the end of the message are checked
    // around it.
    QVERIFY(Messages(form.services).front().first.startsWith(
        "The missions folder " + QDir::toNativeSeparators(folder) + " cannot be read ("));
    QVERIFY(Messages(form.services).front().first.endsWith(
        "), so the mission list is not checked against it until it can be."));
    QCOMPARE(Messages(form.services).front().second, 48);
    // While the folder cannot be read nobody knows which files are missing, so b.mis must lose its
    // mark instead of a.mis gaining one.
    QTRY_VERIFY_WITH_TIMEOUT(Marked(form).isEmpty(), kWait);

    QVERIFY(root.mkdir("other"));  // the folder that held it changes; still gone
    QVERIFY(root.mkdir("Missions"));
    // The new folder is empty: a.mis went with the old one, so now both entries are marked.
    QTRY_COMPARE_WITH_TIMEOUT(Marked(form), (QStringList{"a.mis", "b.mis"}), kWait);
    // Still one: neither the change beside the missing folder nor its return may be told as
    // another loss.
    QCOMPARE(told(), 1);
    QVERIFY(QDir(folder).removeRecursively());
    QTRY_COMPARE_WITH_TIMEOUT(told(), 2, kWait);
}

// The program's own words for what a player meets, in the player's
// language; otherwise the system's, said to be its own and kept as they
// are.
void TestMissionMarks::whyAFolderCannotBeReadIsInThePlayersWords_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("told");  // %1: the folder, %2: the system's words
    QTest::newRow("gone, English") << "en" << ENOENT
                                   << "The missions folder %1 cannot be read (it does not exist), so the mission "
                                      "list is not checked against it until it can be.";
    QTest::newRow("not allowed, Russian")
        << "ru" << EACCES
        << QString::fromUtf8("Папку миссий %1 не удаётся прочитать (у вас нет прав на её чтение), поэтому "
                             "список миссий не сверяется с ней, пока это не станет возможным.");
    QTest::newRow("gone, Czech")
        << "cs" << ENOENT
        << QString::fromUtf8("Složku misí %1 nelze přečíst (neexistuje), proto se s ní seznam misí "
                             "neporovnává, dokud to nepůjde.");
    QTest::newRow("not a folder, German")
        << "de" << ENOTDIR
        << QString::fromUtf8("Der Missionsordner %1 kann nicht gelesen werden (das ist kein Ordner), daher wird "
                             "die Missionsliste nicht mit ihm abgeglichen, bis das wieder geht.");
    QTest::newRow("the system's words, Polish")
        << "pl" << EIO
        << QString::fromUtf8("Nie można odczytać folderu misji %1 (system podaje: „%2”), więc lista misji nie "
                             "jest z nim porównywana, dopóki nie będzie to możliwe.");
    QTest::newRow("the system's words, English")
        << "en" << EIO
        << "The missions folder %1 cannot be read (the system says: \"%2\"), so the mission list is not "
           "checked against it until it can be.";
}

void TestMissionMarks::whyAFolderCannotBeReadIsInThePlayersWords() {
    QFETCH(QString, language);
    QFETCH(int, error);
    QFETCH(QString, told);
    UseLanguage(language);
    QTemporaryDir missions;
    Form1Fixture form;
    form.window->findChild<MissionsFolder*>()->SetLister(
        [error](const std::filesystem::path&, std::error_code& failure) {
            failure.assign(error, std::generic_category());
            return std::optional<MissionFolderListing>();
        });
    ChooseFrom(form, missions, "a.mis");
    QTRY_COMPARE_WITH_TIMEOUT(Messages(form.services).size(), 1, kWait);
    const QString system = QString::fromLocal8Bit(std::generic_category().message(error));
    told.replace(QLatin1String("%1"), Native(missions)).replace(QLatin1String("%2"), system);
    QCOMPARE(Messages(form.services).front(), RecordedMessage(told, 48));
}

void TestMissionMarks::generateListsTheEntriesNotFound() {
    QTemporaryDir program;
    QVERIFY(QDir(program.path()).mkdir("Campaigns"));
    QTemporaryDir missions;
    QVERIFY(Touch(missions, "a.mis"));
    Form1Fixture form(QDir::toNativeSeparators(program.path()).toStdString());
    ChooseFrom(form, missions, "a.mis");
    Add(form, "x.mis");
    Add(form, "y.mis");
    // Waiting here makes sure the folder has been read before Generate Campaign is triggered, so
    // the warning's names are settled.
    QTRY_COMPARE_WITH_TIMEOUT(Marked(form), (QStringList{"x.mis", "y.mis"}), kWait);
    form.Control<QLineEdit>("Text50")->setText("bob");
    form.Trigger("gencam");
    const QString campaign =
        QDir::toNativeSeparators(program.filePath("Campaigns/bob.cmg"));
    // The order counts. Only the file name is filled in, so the three warnings about empty values
    // come first, then a single one with both missing files in list order, without a.mis. The last
    // message shows that none of them stops the campaign from being written.
    const QList<RecordedMessage> expected = {
        {"You must enter a campaign name!", 48},
        {"You must enter an allegiance code!", 48},
        {"You must enter a player aircraft!", 48},
        {"These mission files are not in the missions folder " + Native(missions) +
             ", so the simulator will not find them:\nx.mis\ny.mis",
         48},
        {"You new campaign is located at: " + campaign, 64},
    };
    QCOMPARE(Messages(form.services), expected);
}

void TestMissionMarks::generateWithoutAMissionsFolderWarnsOfNothingMore() {
    QTemporaryDir program;
    QVERIFY(QDir(program.path()).mkdir("Campaigns"));
    Form1Fixture form(QDir::toNativeSeparators(program.path()).toStdString());
    Add(form, "x.mis");
    form.Control<QLineEdit>("Text50")->setText("bob");
    form.Trigger("gencam");
    const QString campaign = QDir::toNativeSeparators(program.filePath("Campaigns/bob.cmg"));
    // The same messages as with a missions folder, less the one about missing files: x.mis was
    // never checked against anything, so nothing may be said of it.
    const QList<RecordedMessage> expected = {
        {"You must enter a campaign name!", 48},
        {"You must enter an allegiance code!", 48},
        {"You must enter a player aircraft!", 48},
        {"You new campaign is located at: " + campaign, 64},
    };
    QCOMPARE(Messages(form.services), expected);
}

// Each box of Generate runs the event loop, in which the missions folder is
// listed anew as it changes: the command warns of what the folder held when
// it began, and writes the campaign all the same.
void TestMissionMarks::generateKeepsTheListingItBeganWith_data() {
    QTest::addColumn<bool>("removed");  // the folder goes; else a file comes
    QTest::newRow("the folder goes") << true;
    QTest::newRow("a file comes") << false;
}

void TestMissionMarks::generateKeepsTheListingItBeganWith() {
    QFETCH(bool, removed);
    QTemporaryDir program;
    QVERIFY(QDir(program.path()).mkdir("Campaigns"));
    QTemporaryDir missions;
    QVERIFY(Touch(missions, "m1.mis"));
    Form1Fixture form(QDir::toNativeSeparators(program.path()).toStdString());
    ChooseFrom(form, missions, "m1.mis");
    Add(form, "zz.mis");
    QTRY_COMPARE_WITH_TIMEOUT(Marked(form), QStringList{"zz.mis"}, kWait);
    form.Control<QLineEdit>("Text50")->setText("bob");

    bool changed = false;
    form.services.while_open = [&] {
        if (changed) return;
        changed = true;
        if (removed) {
            QVERIFY(QDir(missions.path()).removeRecursively());
        } else {
            QVERIFY(Touch(missions, "zz.mis"));
        }
        // As an open box does, the loop runs until the window's listing
        // is another: either way nothing is marked any more.
        QTRY_VERIFY_WITH_TIMEOUT(Marked(form).isEmpty(), kWait);
    };
    form.Trigger("gencam");

    QVERIFY(changed);
    const QString campaign = program.filePath("Campaigns/bob.cmg");
    const QList<RecordedMessage> expected = {
        {"You must enter a campaign name!", 48},
        {"You must enter an allegiance code!", 48},
        {"You must enter a player aircraft!", 48},
        {"This mission file is not in the missions folder " + Native(missions) +
             ", so the simulator will not find it:\nzz.mis",
         48},
        {"You new campaign is located at: " + QDir::toNativeSeparators(campaign), 64},
    };
    QList<RecordedMessage> generated;
    int unreadable = 0;
    for (const RecordedMessage& message : Messages(form.services)) {
        if (message.first.startsWith("The missions folder " + Native(missions) + " cannot be read")) {
            ++unreadable;
        } else {
            generated << message;
        }
    }
    QCOMPARE(generated, expected);
    QCOMPARE(unreadable, removed ? 1 : 0);
    const QByteArray written = Contents(campaign);
    QVERIFY(written.contains("=m1.mis\r\n"));
    QVERIFY(written.contains("=zz.mis\r\n"));
}

// A listing that does not come back holds up nothing: a folder chosen
// meanwhile is listed at once, one forgotten stays forgotten, and the old
// listing, when it comes at last, is dropped, whatever it found.
void TestMissionMarks::aListingHeldUpIsDroppedWhenTheFolderChanges_data() {
    QTest::addColumn<bool>("another");  // another folder chosen; else the folder forgotten
    QTest::addColumn<bool>("gone");     // the old folder gone; else emptied
    QTest::addColumn<QStringList>("marked");
    QTest::newRow("another chosen, the old one emptied") << true << false << QStringList{"a.mis"};
    QTest::newRow("another chosen, the old one gone") << true << true << QStringList{"a.mis"};
    QTest::newRow("forgotten, then emptied") << false << false << QStringList();
    QTest::newRow("forgotten, then gone") << false << true << QStringList();
}

void TestMissionMarks::aListingHeldUpIsDroppedWhenTheFolderChanges() {
    QFETCH(bool, another);
    QFETCH(bool, gone);
    QFETCH(QStringList, marked);
    QTemporaryDir stuck;
    QVERIFY(Touch(stuck, "a.mis"));
    QTemporaryDir other;
    QVERIFY(Touch(other, "b.mis"));
    HeldListing held(stuck, HeldListing::Wait::BeforeReading);
    Form1Fixture form;
    held.HoldIn(form);
    ChooseFrom(form, stuck, "a.mis");
    QVERIFY(held.Waiting());
    if (another) {
        ChooseFrom(form, other, "b.mis");
    } else {
        form.Trigger("mnuforgetmissions");
    }
    QTRY_COMPARE_WITH_TIMEOUT(Marked(form), marked, kWait);

    if (gone) {
        QVERIFY(QDir(stuck.path()).removeRecursively());
    } else {
        QVERIFY(QFile::remove(stuck.filePath("a.mis")));
    }
    held.LetGo();
    QTRY_VERIFY_WITH_TIMEOUT(held.Delivered(), kWait);
    QCOMPARE(Marked(form), marked);
    QCOMPARE(FolderShown(form),
             "Missions &Folder: " + (another ? Native(other) : QStringLiteral("none")));
    QVERIFY(Messages(form.services).isEmpty());
}

// The folder is watched before it is read: a file that comes after the
// reading and before the result is taken is listed all the same.
void TestMissionMarks::aFileThatComesWhileTheFolderIsReadIsMarked() {
    QTemporaryDir missions;
    QVERIFY(Touch(missions, "a.mis"));
    HeldListing held(missions, HeldListing::Wait::AfterReading);
    Form1Fixture form;
    held.HoldIn(form);
    Add(form, "b.mis");
    ChooseFrom(form, missions, "a.mis");
    QVERIFY(held.Waiting());
    QVERIFY(Touch(missions, "b.mis"));
    held.LetGo();
    QTRY_VERIFY_WITH_TIMEOUT(held.Delivered(), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(Marked(form).isEmpty(), kWait);
    QCOMPARE(form.Control<QListWidget>("List1")->count(), 2);
}

// A listing that comes back after the window has gone is taken by nobody.
void TestMissionMarks::aListingThatOutlivesTheWindowGoesNowhere() {
    QTemporaryDir missions;
    QVERIFY(Touch(missions, "a.mis"));
    HeldListing held(missions, HeldListing::Wait::BeforeReading);
    {
        Form1Fixture form;
        held.HoldIn(form);
        ChooseFrom(form, missions, "a.mis");
        QVERIFY(held.Waiting());
    }
    QCOMPARE(LiveWindows(), QStringList());
    held.LetGo();
    QTRY_VERIFY_WITH_TIMEOUT(held.Delivered(), kWait);
}

QTEST_MAIN(TestMissionMarks)
#include "tst_mission_marks.moc"
