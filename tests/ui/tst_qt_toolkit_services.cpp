// The Qt message box and application folder behind the toolkit services.

#include "application_setup.h"
#include "qt_toolkit_services.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace kestavon;

Q_DECLARE_METATYPE(kestavon::MessageStyle)

class TestQtToolkitServices : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ConfigureApplication(); }

    void messageBox_data();
    void messageBox();
    void boxStandsOverOwnerWhenNoWindowIsActive();
    void applicationFolderIsTheExecutables();
};

void TestQtToolkitServices::messageBox_data() {
    QTest::addColumn<MessageStyle>("style");
    QTest::addColumn<int>("icon");
    QTest::newRow("16 stop") << MessageStyle::Stop << int(QMessageBox::Critical);
    QTest::newRow("48 warning") << MessageStyle::Warning << int(QMessageBox::Warning);
    QTest::newRow("64 information") << MessageStyle::Information << int(QMessageBox::Information);
}

// The box is modal: ShowMessage returns only once it is closed, so the box is
// inspected and closed from inside its own event loop.
void TestQtToolkitServices::messageBox() {
    QFETCH(MessageStyle, style);
    QFETCH(int, icon);
    QString title, text;
    int shown_icon = -1;
    QMessageBox::StandardButtons buttons;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        shown_icon = box->icon();
        buttons = box->standardButtons();
        QVERIFY(!box->windowIcon().isNull());
        QCOMPARE(box->buttons().size(), 1);
        box->button(QMessageBox::Ok)->click();
    });
    QtToolkitServices services;
    services.ShowMessage("You new campaign is located at: C:\\J\u00fcrgen", style);
    QCOMPARE(title, QStringLiteral("Kestavon"));
    QCOMPARE(text, QString::fromUtf8("You new campaign is located at: C:\\J\u00fcrgen"));
    QCOMPARE(shown_icon, icon);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!QApplication::activeModalWidget());
}

void TestQtToolkitServices::boxStandsOverOwnerWhenNoWindowIsActive() {
    QVERIFY(!QApplication::activeWindow());
    QWidget owner;
    const QWidget* parent = nullptr;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        parent = box->parentWidget();
        box->button(QMessageBox::Ok)->click();
    });
    QtToolkitServices services;
    services.SetOwner(&owner);
    services.ShowMessage("You must enter a file name!", MessageStyle::Warning);
    QCOMPARE(parent, &owner);
}

void TestQtToolkitServices::applicationFolderIsTheExecutables() {
    const QtToolkitServices services;
    QCOMPARE(QString::fromStdString(services.ApplicationFolder()),
             QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
    QVERIFY(QFileInfo(QCoreApplication::applicationFilePath()).absolutePath() ==
            QDir::fromNativeSeparators(QString::fromStdString(services.ApplicationFolder())));
}

QTEST_MAIN(TestQtToolkitServices)
#include "tst_qt_toolkit_services.moc"
