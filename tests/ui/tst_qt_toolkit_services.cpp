// The Qt message box and application folder behind the toolkit services.

#include "application_setup.h"
#include "qt_toolkit_services.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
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
    void pathIsNotBroken();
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
        text = box->text().remove(QChar(0x2060));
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

// A path wider than a message box usually grows is shown on a line of its
// own, whole: the box grows to hold it rather than break it at a separator.
void TestQtToolkitServices::pathIsNotBroken() {
    const QString path = QStringLiteral(
        "Z:\\home\\player\\simulators\\combat_flight_simulator_installation\\"
        "Campaigns\\battle_of_britain_second_phase_with_every_squadron.cmg");
    int label_width = 0;
    int path_width = 0;
    QString text;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        text = label->text().remove(QChar(0x2060));
        label_width = label->contentsRect().width();
        path_width = QFontMetrics(label->font()).horizontalAdvance(path);
        box->button(QMessageBox::Ok)->click();
    });
    QtToolkitServices services;
    services.ShowMessage(("You new campaign is located at: " + path).toStdString(),
                         MessageStyle::Information);
    QCOMPARE(text, "You new campaign is located at: " + path);
    QVERIFY2(path_width > 500, "the path must be wider than a box grows by itself");
    QVERIFY2(label_width >= path_width,
             qPrintable(QStringLiteral("the text is %1 pixels wide, the path %2")
                            .arg(label_width)
                            .arg(path_width)));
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
