// The desktop's document opener as the program uses it outside Windows:
// xdg-open, found on the PATH, is run with the document, and its exit code
// becomes the answer. A stand-in xdg-open records what it was given and
// ends with the code the test asks for. The answer is in the player's
// language, worded for whatever the document is: the player's guide or the
// missions folder.

#include "document_opener.h"
#include "language.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace kestavon;

class TestDocumentOpener : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() {
        qputenv("PATH", saved_path_);
        UseLanguage(QStringLiteral("en"));
    }

    void answersByTheExitCode_data();
    void answersByTheExitCode();
    void answersWhenThereIsNoOpener_data();
    void answersWhenThereIsNoOpener();

private:
    // Asks for `path` to be opened and waits, within a bound, for the answer.
    bool Answered(const QString& path);

    std::optional<QString> answer_;

    QByteArray saved_path_;
    std::optional<QTemporaryDir> tools_;
};

void TestDocumentOpener::init() {
    saved_path_ = qgetenv("PATH");
    tools_.emplace();
}

bool TestDocumentOpener::Answered(const QString& path) {
    answer_.reset();
    OpenWithDesktop(path, [this](const QString& failure) { answer_ = failure; });
    return QTest::qWaitFor([this] { return answer_.has_value(); }, 20000);
}

void TestDocumentOpener::answersByTheExitCode_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("failure");
    QTest::newRow("opened") << "en" << 0 << QString();
    QTest::newRow("no such file") << "en" << 2 << "it does not exist";
    QTest::newRow("no program for it") << "en" << 3 << "no program on this computer can open it";
    QTest::newRow("the desktop's program failed") << "en" << 4 << "no program on this computer can open it";
    QTest::newRow("another code") << "en" << 9
                                  << "xdg-open, which opens documents on this desktop, failed with code 9";
    // Without a pronoun, whose gender would fit the guide or the folder but
    // not both.
    QTest::newRow("no such file, Russian") << "ru" << 2 << QString::fromUtf8("по этому пути ничего нет");
    QTest::newRow("no program, Russian")
        << "ru" << 3 << QString::fromUtf8("на этом компьютере нет подходящей программы");
    QTest::newRow("no program, Polish")
        << "pl" << 3 << QString::fromUtf8("na tym komputerze nie ma odpowiedniego programu");
    QTest::newRow("no program, Czech") << "cs" << 3 << QString::fromUtf8("na tomto počítači není vhodný program");
    QTest::newRow("no such file, German")
        << "de" << 2 << QString::fromUtf8("unter diesem Pfad ist nichts vorhanden");
    QTest::newRow("no program, German")
        << "de" << 4 << QString::fromUtf8("auf diesem Computer gibt es kein passendes Programm");
    QTest::newRow("another code, Russian")
        << "ru" << 9
        << QString::fromUtf8("программа xdg-open, которая открывает документы на этом рабочем столе, "
                             "завершилась с кодом 9");
}

void TestDocumentOpener::answersByTheExitCode() {
    QFETCH(QString, language);
    QFETCH(int, code);
    QFETCH(QString, failure);
    UseLanguage(language);
    const QString given = tools_->filePath(QStringLiteral("given"));
    QFile script(tools_->filePath(QStringLiteral("xdg-open")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\nexit %2\n").arg(given).arg(code).toUtf8());
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("PATH", QFile::encodeName(tools_->path()) + ":/bin:/usr/bin");

    const QString document = tools_->filePath(QStringLiteral("my guide.doc"));
    QVERIFY(Answered(document));
    QCOMPARE(*answer_, failure);
    QFile recorded(given);
    QVERIFY(recorded.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(recorded.readAll()), document);
}

void TestDocumentOpener::answersWhenThereIsNoOpener_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("failure");
    QTest::newRow("English") << "en" << "xdg-open, with which this desktop opens documents, is not installed";
    QTest::newRow("Russian, the program named")
        << "ru"
        << QString::fromUtf8("программа xdg-open, которой этот рабочий стол открывает документы, не установлена");
}

void TestDocumentOpener::answersWhenThereIsNoOpener() {
    QFETCH(QString, language);
    QFETCH(QString, failure);
    UseLanguage(language);
    qputenv("PATH", QFile::encodeName(tools_->path()));
    QVERIFY(Answered(tools_->filePath(QStringLiteral("readme.doc"))));
    QCOMPARE(*answer_, failure);
}

QTEST_GUILESS_MAIN(TestDocumentOpener)
#include "tst_document_opener.moc"
