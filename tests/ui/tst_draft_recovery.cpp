// Nothing typed is lost when the program is killed: the program, started as
// a process of its own (draft_child.cpp), has values typed into it, keeps
// its draft, and is killed with SIGKILL; started again, it offers the
// draft, in the player's language, and gives back every value, or drops it
// when told. Two copies running at once keep a draft each, and a start
// offers only that of a copy no longer running.

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

constexpr int kBound = 20000;  // ms; a start, a draft or an answer comes far sooner

// One run of the program in a process of its own, and what it said.
class Run {
public:
    Run(const QString& folder, const QString& language, bool restore) {
        process_.setProgram(QStringLiteral(KESTAVON_DRAFT_CHILD));
        process_.setArguments({folder, language, restore ? "restore" : "discard"});
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] {
            while (process_.canReadLine()) {
                lines_ << QString::fromUtf8(process_.readLine()).chopped(1);
            }
        });
        process_.start();
    }
    ~Run() {
        process_.kill();
        process_.waitForFinished(kBound);
    }

    bool Said(const QString& line) const { return lines_.contains(line); }
    bool Ready() const { return Said(QStringLiteral("ready")); }

    // The questions that offered a draft, with the button that restores it.
    QStringList Offers() const { return Lines(QStringLiteral("offer\t")); }

    // What the window held once started.
    QJsonObject Holdings() const {
        const QStringList holds = Lines(QStringLiteral("holds\t"));
        return holds.size() == 1 ? QJsonDocument::fromJson(holds.front().toUtf8()).object() : QJsonObject();
    }

    // Sends one line of work, and waits until it is done.
    bool Work(const QString& line) {
        const qsizetype done = lines_.count(QStringLiteral("done"));
        process_.write((line + QLatin1Char('\n')).toUtf8());
        return WaitFor([this, done] { return lines_.count(QStringLiteral("done")) > done; });
    }

    // Waits, within the bound, until the program says `what` holds.
    template <typename Condition>
    bool WaitFor(Condition what) {
        QDeadlineTimer deadline(kBound);
        while (!what() && !deadline.hasExpired() && process_.state() != QProcess::NotRunning) {
            process_.waitForReadyRead(100);
        }
        return what();
    }

    void Kill() {
        process_.kill();  // SIGKILL: nothing of the program runs after it
        process_.waitForFinished(kBound);
    }

private:
    QStringList Lines(const QString& start) const {
        QStringList found;
        for (const QString& line : lines_) {
            if (line.startsWith(start)) found << line.mid(start.size());
        }
        return found;
    }

    QProcess process_;
    QStringList lines_;
};

// Whether a draft in `folder` holds `text`.
bool DraftHolds(const QString& folder, const QString& text) {
    for (const QString& name : QDir(folder).entryList({"*.draft"}, QDir::Files)) {
        QFile file(QDir(folder).filePath(name));
        if (file.open(QIODevice::ReadOnly) && QString::fromUtf8(file.readAll()).contains(text)) return true;
    }
    return false;
}

// A run started and ready: the draft left offered, answered, and the
// window shown.
std::unique_ptr<Run> Start(const QString& folder, const QString& language = "en", bool restore = true) {
    auto run = std::make_unique<Run>(folder, language, restore);
    run->WaitFor([&run] { return run->Ready(); });
    return run;
}

}  // namespace

class TestDraftRecovery : public QObject {
    Q_OBJECT

private slots:
    void killedRunIsOfferedBack_data();
    void killedRunIsOfferedBack();
    void twoCopiesKeepADraftEach();
};

void TestDraftRecovery::killedRunIsOfferedBack_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("restore");
    QTest::addColumn<QString>("restore_button");
    QTest::newRow("English, Restore") << "en" << true << "Restore";
    QTest::newRow("English, Discard") << "en" << false << "Restore";
    QTest::newRow("Russian, Restore") << "ru" << true << QString::fromUtf8("Восстановить");
    QTest::newRow("Polish, Restore") << "pl" << true << QString::fromUtf8("Przywróć");
    QTest::newRow("Czech, Restore") << "cs" << true << QString::fromUtf8("Obnovit");
    QTest::newRow("German, Restore") << "de" << true << "Wiederherstellen";
}

void TestDraftRecovery::killedRunIsOfferedBack() {
    QFETCH(QString, language);
    QFETCH(bool, restore);
    QFETCH(QString, restore_button);
    QTemporaryDir data;
    const QString folder = data.filePath("Drafts");
    {
        std::unique_ptr<Run> first = Start(folder, language);
        QVERIFY(first->Ready());
        QCOMPARE(first->Offers(), QStringList());
        for (const char* line : {
                 "type Text1 Kent 1940", "type Text4 next", "type Text3 2", "click Command3",
                 "type Combo1 Spitfire_MkI", "type Combo2 3", "type Text5 Иван Петров", "click Command6",
                 "type Text5 Łukasz Żak", "click Command6", "type Text5 not added", "click Command4",
                 "type Text2 m01.mis", "click Command2", "type Text2 m02.mis", "click Command2",
                 "type Text50 kent", "type Text51 Jürgen",
             }) {
            QVERIFY2(first->Work(QString::fromUtf8(line)), line);
        }
        // Kept within a bound, then killed without a chance to tidy up.
        QTRY_VERIFY_WITH_TIMEOUT(DraftHolds(folder, QString::fromUtf8("Jürgen")), kBound);
        first->Kill();
    }
    std::unique_ptr<Run> second = Start(folder, language, restore);
    QVERIFY(second->Ready());
    const QStringList offers = second->Offers();
    QCOMPARE(offers.size(), 1);
    QVERIFY2(offers.front().contains("Kent 1940"), qPrintable(offers.front()));
    QCOMPARE(offers.front().section('\t', 1), restore_button);
    const QJsonObject holds = second->Holdings();
    if (restore) {
        const QJsonObject expected{
            {"Text1", "Kent 1940"}, {"Text4", "next"}, {"Text3", "2"}, {"Combo1", "Spitfire_MkI"},
            {"Combo2", "3"}, {"Text5", "not added"}, {"Text2", ""}, {"Text50", "kent"},
            {"Text51", QString::fromUtf8("Jürgen")},
            {"List2", QJsonArray{QString::fromUtf8("Иван Петров"), QString::fromUtf8("Łukasz Żak")}},
            {"List1", QJsonArray{"m01.mis", "m02.mis"}},
        };
        QCOMPARE(holds, expected);
    } else {
        QCOMPARE(holds.value("Text1").toString(), QString());
        QCOMPARE(holds.value("List2").toArray(), QJsonArray());
        QVERIFY(!DraftHolds(folder, QString::fromUtf8("Jürgen")));
    }
    // Offered once: a start after it offers nothing of it.
    second->Kill();
    std::unique_ptr<Run> third = Start(folder, language);
    QVERIFY(third->Ready());
    QCOMPARE(third->Offers().size(), restore ? 1 : 0);
}

void TestDraftRecovery::twoCopiesKeepADraftEach() {
    QTemporaryDir data;
    const QString folder = data.filePath("Drafts");
    std::unique_ptr<Run> first = Start(folder);
    QVERIFY(first->Ready());
    QVERIFY(first->Work("type Text1 Alpha"));
    QTRY_VERIFY_WITH_TIMEOUT(DraftHolds(folder, "Alpha"), kBound);
    // The first copy runs on: its draft is not offered.
    std::unique_ptr<Run> second = Start(folder);
    QVERIFY(second->Ready());
    QCOMPARE(second->Offers(), QStringList());
    QVERIFY(second->Work("type Text1 Beta"));
    QTRY_VERIFY_WITH_TIMEOUT(DraftHolds(folder, "Beta"), kBound);
    QCOMPARE(QDir(folder).entryList({"*.draft"}, QDir::Files).size(), 2);

    first->Kill();
    // Only the draft of the copy that ended, while the other copy writes on.
    std::unique_ptr<Run> third = Start(folder);
    QVERIFY(third->Ready());
    const QStringList offers = third->Offers();
    QCOMPARE(offers.size(), 1);
    QVERIFY2(offers.front().contains("\"Alpha\""), qPrintable(offers.front()));
    QCOMPARE(third->Holdings().value("Text1").toString(), QStringLiteral("Alpha"));
    QVERIFY(second->Work("type Text1 2"));
    QTRY_VERIFY_WITH_TIMEOUT(DraftHolds(folder, "Beta2"), kBound);
    QVERIFY(DraftHolds(folder, "Alpha"));
}

QTEST_GUILESS_MAIN(TestDraftRecovery)
#include "tst_draft_recovery.moc"
