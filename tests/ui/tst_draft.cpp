// The draft of unwritten work in the window: kept within a bound after a
// change, as the player typed it; removed once the window holds no
// unwritten work; offered at the next start and restored exactly, marked
// unwritten; a draft that cannot be read told and removed or left; a
// folder that cannot be written told once a run.

#include "application_setup.h"
#include "campaign_files.h"
#include "draft_keeper.h"
#include "form1_fixture.h"
#include "language.h"
#include "typing.h"
#include "window_draft.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace kestavon;

namespace {

constexpr int kBound = 10000;  // ms; a draft is written within kDraftDelayMs and a write

QStringList Drafts(const QString& folder) { return QDir(folder).entryList({"*.draft"}, QDir::AllEntries); }

// The one draft in `folder`, read; a draft not read is taken empty.
WindowDraft OnlyDraft(const QString& folder) {
    WindowDraft draft;
    const QStringList drafts = Drafts(folder);
    if (drafts.size() == 1) ReadDraft(Contents(QDir(folder).filePath(drafts.front())), draft);
    return draft;
}

// A draft left by a run that ended: a file under a run's name whose lock no
// program holds.
void LeaveDraft(const QString& folder, const QByteArray& bytes, const QString& run = "ended") {
    QDir().mkpath(folder);
    QVERIFY(WriteContents(QDir(folder).filePath(run + ".draft"), bytes));
}

void Type(Form1Fixture& form, const char* box, const QString& text) {
    if (auto* combo = form.window->findChild<QComboBox*>(box)) {
        TypeText(combo->lineEdit(), text);
    } else {
        TypeText(form.Control<QLineEdit>(box), text);
    }
}

void Click(Form1Fixture& form, const char* button) { form.Control<QPushButton>(button)->click(); }

QStringList Items(const Form1Fixture& form, const char* list) {
    const auto* items = form.Control<QListWidget>(list);
    QStringList texts;
    for (int row = 0; row < items->count(); ++row) texts << items->item(row)->text();
    return texts;
}

// A draft as a run keeps it, written out by hand: every value, both lists.
const QByteArray kLeft = QString::fromUtf8(
    R"({"kestavon-draft":1,"taken":"2026-03-15T14:05:00.000Z",)"
    R"("texts":{"Text1":"Kent","Text4":"Sussex","Text3":"1","Combo1":"Ju88a","Combo2":"2",)"
    R"("Text5":"half typed","Text2":"m9","Text50":"kent","Text51":"Łukasz Żak"},)"
    R"("lists":{"List2":["Иван Петров","Bob"],"List1":["m01.mis","m02.mis","m03.mis"]}})").toUtf8();

}  // namespace

class TestDraft : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ConfigureApplication(); }
    void cleanup() {
        UseLanguage(QStringLiteral("en"));
        QCOMPARE(LiveWindows(), QStringList());
    }

    void aChangeIsKeptAsTyped();
    void theDraftGoesWhenNothingIsUnwritten_data();
    void theDraftGoesWhenNothingIsUnwritten();
    void restoreFillsTheWindowExactly();
    void discardRemovesTheDraft_data();
    void discardRemovesTheDraft();
    void aCampaignOnTheCommandLineAsksFirst_data();
    void aCampaignOnTheCommandLineAsksFirst();
    void aDraftThatCannotBeReadIsToldOnce_data();
    void aDraftThatCannotBeReadIsToldOnce();
    void aFolderThatCannotBeWrittenIsToldOnceARun();
};

// Typed values, the lists in order and the campaign file the window came
// from, letters of any language included.
void TestDraft::aChangeIsKeptAsTyped() {
    QTemporaryDir data;
    QTemporaryDir campaigns;
    const QString campaign = campaigns.filePath("bob.cmg");
    QVERIFY(WriteContents(campaign, Golden("filled.cmg")));
    Form1Fixture form("/nonexistent", QString(), data.path());
    QVERIFY(form.window->OpenCampaign(campaign));
    QCOMPARE(Drafts(data.path()), QStringList());  // nothing unwritten yet
    form.Control<QLineEdit>("Text1")->clear();
    Type(form, "Text1", QString::fromUtf8("Битва за Англию"));
    Type(form, "Text5", QString::fromUtf8("Jiří Řehoř"));
    Click(form, "Command6");
    Type(form, "Text5", "not added");
    QTRY_COMPARE_WITH_TIMEOUT(Drafts(data.path()).size(), 1, kBound);
    form.drafts.WaitUntilDone();
    const WindowDraft draft = OnlyDraft(data.path());
    QCOMPARE(draft.texts.value("Text1"), QString::fromUtf8("Битва за Англию"));
    QCOMPARE(draft.texts.value("Text5"), QStringLiteral("not added"));
    QCOMPARE(draft.lists.value("List2").last(), QString::fromUtf8("Jiří Řehoř"));
    QCOMPARE(draft.lists.value("List2").size(), Items(form, "List2").size());
    QCOMPARE(draft.lists.value("List1"), Items(form, "List1"));
    QVERIFY(draft.campaign);
    QCOMPARE(QString::fromStdString(draft.campaign->path.u8string()), QDir::toNativeSeparators(campaign));
    QVERIFY(Messages(form.services).isEmpty());
}

void TestDraft::theDraftGoesWhenNothingIsUnwritten_data() {
    QTest::addColumn<QString>("road");
    QTest::newRow("Generate Campaign") << "generate";
    QTest::newRow("Open Campaign, Discard") << "open";
    QTest::newRow("Exit, Discard") << "exit";
    QTest::newRow("the title bar's close, Discard") << "close";
    QTest::newRow("the typing undone") << "backspace";
}

void TestDraft::theDraftGoesWhenNothingIsUnwritten() {
    QFETCH(QString, road);
    QTemporaryDir data;
    QTemporaryDir program;
    QVERIFY(QDir(program.path()).mkdir("Campaigns"));
    const QString campaign = program.filePath("bob.cmg");
    QVERIFY(WriteContents(campaign, Golden("filled.cmg")));
    Form1Fixture form(QDir::toNativeSeparators(program.path()).toStdString(), QString(), data.path());
    Type(form, "Text50", "kent");
    QTRY_COMPARE_WITH_TIMEOUT(Drafts(data.path()).size(), 1, kBound);
    form.services.answer = true;  // Discard
    if (road == "generate") {
        Click(form, "Command1");
    } else if (road == "open") {
        form.chosen = campaign;
        form.Trigger("mnuopen");
    } else if (road == "exit") {
        QCOMPARE(RunProgramWith([&form] { form.Trigger("mnuexit"); }), 0);
    } else if (road == "close") {
        QVERIFY(form.window->close());
    } else {
        for (int i = 0; i < 4; ++i) QTest::keyClick(form.Control<QLineEdit>("Text50"), Qt::Key_Backspace);
    }
    form.drafts.WaitUntilDone();
    QCOMPARE(Drafts(data.path()), QStringList());
    QCOMPARE(QDir(data.path()).entryList(QDir::Files | QDir::Hidden), QStringList());  // nor its lock
}

// A run that did not end left a draft: the next start offers it once, with
// when and which campaign, and Restore gives back every value, unwritten.
void TestDraft::restoreFillsTheWindowExactly() {
    QTemporaryDir data;
    LeaveDraft(data.path(), kLeft);
    Form1Fixture form("/nonexistent", QString(), data.path());
    form.window->Start({});
    QCOMPARE(form.services.offers.size(), std::size_t(1));
    const QString question = QString::fromStdString(form.services.offers.front().question);
    QVERIFY2(question.startsWith("The last time Kestavon ran, it ended on ") &&
                 question.endsWith(" before the work in its window was written to a campaign file. It kept a "
                                   "draft of that work: the campaign \"Kent\". Restore it?") &&
                 question.contains("2026"),
             qPrintable(question));
    QCOMPARE(form.services.offers.front().take, std::string("Restore"));
    QCOMPARE(form.services.offers.front().leave, std::string("Discard"));
    const std::pair<const char*, QString> texts[] = {
        {"Text1", "Kent"}, {"Text4", "Sussex"}, {"Text3", "1"}, {"Text5", "half typed"},
        {"Text2", "m9"},   {"Text50", "kent"},  {"Text51", QString::fromUtf8("Łukasz Żak")},
    };
    for (const auto& [box, text] : texts) QCOMPARE(form.Control<QLineEdit>(box)->text(), text);
    QCOMPARE(form.Control<QComboBox>("Combo1")->currentText(), QStringLiteral("Ju88a"));
    QCOMPARE(form.Control<QComboBox>("Combo2")->currentText(), QStringLiteral("2"));
    QCOMPARE(Items(form, "List2"), QStringList({QString::fromUtf8("Иван Петров"), "Bob"}));
    QCOMPARE(Items(form, "List1"), QStringList({"m01.mis", "m02.mis", "m03.mis"}));
    // Unwritten: Exit asks.
    form.services.answer = false;
    QVERIFY(!form.window->close());
    QCOMPARE(Questions(form.services).size(), 1);
    // Kept as this run's: another start does not offer it.
    Form1Fixture other("/nonexistent", QString(), data.path());
    other.window->Start({});
    QVERIFY(other.services.offers.empty());
}

// The offer in each language names the day the last run ended as a
// sentence does after "ended on": the day and the month in words, with no
// weekday, which would want a preposition of its own ("во вторник", "we
// wtorek", "v úterý"). Discard removes the draft.
void TestDraft::discardRemovesTheDraft_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("day");
    QTest::newRow("en") << "en" << "Kestavon ran, it ended on March 15, 2026 at ";
    QTest::newRow("ru") << "ru" << QString::fromUtf8("Kestavon завершился 15 марта 2026 г. в ");
    QTest::newRow("pl") << "pl" << QString::fromUtf8("Kestavon zakończył działanie 15 marca 2026 o ");
    QTest::newRow("cs") << "cs" << QString::fromUtf8("skončil 15. března 2026 v ");
    QTest::newRow("de") << "de" << QString::fromUtf8("endete es am 15. März 2026 um ");
}

void TestDraft::discardRemovesTheDraft() {
    QFETCH(QString, language);
    QFETCH(QString, day);
    UseLanguage(language);
    QTemporaryDir data;
    LeaveDraft(data.path(), kLeft);
    Form1Fixture form("/nonexistent", QString(), data.path());
    form.services.take_offer = false;
    form.window->Start({});
    QCOMPARE(form.services.offers.size(), std::size_t(1));
    const QString question = QString::fromStdString(form.services.offers.front().question);
    QVERIFY2(question.contains(day), qPrintable(question));
    QCOMPARE(form.Control<QLineEdit>("Text1")->text(), QString());
    QCOMPARE(Drafts(data.path()), QStringList());
    QVERIFY(form.window->close());  // nothing unwritten
    QVERIFY(Questions(form.services).isEmpty());
}

void TestDraft::aCampaignOnTheCommandLineAsksFirst_data() {
    QTest::addColumn<bool>("restore");
    QTest::addColumn<bool>("discard");  // the restored work, to open the campaign
    QTest::addColumn<QString>("name");
    QTest::newRow("Discard the draft: the campaign opens") << false << false << "Battle of Britain";
    QTest::newRow("Restore, then Discard it: the campaign opens") << true << true << "Battle of Britain";
    QTest::newRow("Restore, then Cancel: the draft stays") << true << false << "Kent";
}

void TestDraft::aCampaignOnTheCommandLineAsksFirst() {
    QFETCH(bool, restore);
    QFETCH(bool, discard);
    QFETCH(QString, name);
    QTemporaryDir data;
    QTemporaryDir campaigns;
    const QString campaign = campaigns.filePath("bob.cmg");
    QVERIFY(WriteContents(campaign, Golden("filled.cmg")));
    LeaveDraft(data.path(), kLeft);
    Form1Fixture form("/nonexistent", QString(), data.path());
    form.services.take_offer = restore;
    form.services.answer = discard;
    form.window->Start({campaign});
    QCOMPARE(form.services.offers.size(), std::size_t(1));
    QCOMPARE(Questions(form.services).size(), restore ? 1 : 0);
    QCOMPARE(form.Control<QLineEdit>("Text1")->text(), name);
}

void TestDraft::aDraftThatCannotBeReadIsToldOnce_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("told");  // the start of the warning, after the draft's path
    QTest::addColumn<bool>("removed");
    QTest::newRow("damaged") << "damaged"
                             << " that Kestavon kept is damaged and cannot be restored; it was removed." << true;
    QTest::newRow("cut short") << "cut"
                               << " that Kestavon kept is damaged and cannot be restored; it was removed." << true;
    QTest::newRow("from a newer version") << "newer"
                                          << " was kept by a newer version of Kestavon, which this version cannot "
                                             "read; it is left as it is."
                                          << false;
    QTest::newRow("a folder in its place") << "folder"
                                           << " is not a file, so it cannot be restored; it is left as it is."
                                           << false;
}

void TestDraft::aDraftThatCannotBeReadIsToldOnce() {
    QFETCH(QString, kind);
    QFETCH(QString, told);
    QFETCH(bool, removed);
    QTemporaryDir data;
    const QString path = QDir(data.path()).filePath("ended.draft");
    if (kind == "damaged") LeaveDraft(data.path(), "\x01\x02 not a draft");
    if (kind == "cut") LeaveDraft(data.path(), kLeft.left(kLeft.size() / 2));
    if (kind == "newer") LeaveDraft(data.path(), R"({"kestavon-draft":2,"whatever":"comes next"})");
    if (kind == "folder") QVERIFY(QDir(data.path()).mkdir("ended.draft"));
    Form1Fixture form("/nonexistent", QString(), data.path());
    form.window->Start({});
    QVERIFY(form.services.offers.empty());
    QCOMPARE(Messages(form.services),
             QList<RecordedMessage>({{"The draft of unwritten work " + QDir::toNativeSeparators(path) + told, 48}}));
    QCOMPARE(QFileInfo::exists(path), !removed);
    QCOMPARE(form.Control<QLineEdit>("Text1")->text(), QString());
}

// A file where the data folder should be: the program works on, and says
// so once.
void TestDraft::aFolderThatCannotBeWrittenIsToldOnceARun() {
    QTemporaryDir data;
    QVERIFY(WriteContents(data.filePath("in the way"), "a file"));
    const QString folder = data.filePath("in the way/Drafts");
    Form1Fixture form("/nonexistent", QString(), folder);
    Type(form, "Text1", "Kent");
    QTRY_COMPARE_WITH_TIMEOUT(Messages(form.services).size(), 1, kBound);
    const QString told = Messages(form.services).front().first;
    QVERIFY2(told.startsWith("Kestavon cannot keep a draft of the work in its window: its folder " +
                             QDir::toNativeSeparators(folder) + " cannot be made or written."),
             qPrintable(told));
    // Another change, another draft that cannot be kept: nothing more said.
    form.window->findChild<DraftKeeper*>()->KeepNow();
    form.drafts.WaitUntilDone();
    QCoreApplication::processEvents();
    Type(form, "Text1", " 1940");
    form.window->findChild<DraftKeeper*>()->KeepNow();
    form.drafts.WaitUntilDone();
    QCoreApplication::processEvents();
    QCOMPARE(Messages(form.services).size(), 1);
    QCOMPARE(form.Control<QLineEdit>("Text1")->text(), QStringLiteral("Kent 1940"));
}

QTEST_MAIN(TestDraft)
#include "tst_draft.moc"
