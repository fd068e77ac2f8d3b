// Finding a window's control by its name: a control that is missing, or of
// another kind than the code needs, stops the window as it is built, with
// the control's name in the message.

#include "required_control.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <stdexcept>
#include <string>

using namespace kestavon;

class TestRequiredControl : public QObject {
    Q_OBJECT

private slots:
    void findsTheControlByItsNameAndKind();
    void aControlNotFoundStopsWithItsName_data();
    void aControlNotFoundStopsWithItsName();
};

void TestRequiredControl::findsTheControlByItsNameAndKind() {
    QWidget window;
    auto* box = new QLineEdit(&window);
    box->setObjectName("Text1");
    auto* panel = new QWidget(&window);
    auto* button = new QPushButton(panel);
    button->setObjectName("Command2");
    QCOMPARE(RequiredControl<QLineEdit>(window, "Text1"), box);
    QCOMPARE(RequiredControl<QPushButton>(window, "Command2"), button);
    QCOMPARE(RequiredControl<QWidget>(window, "Command2"), button);
}

void TestRequiredControl::aControlNotFoundStopsWithItsName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("as_button");  // looked for as a button, or as a text box
    QTest::addColumn<QString>("message");
    QTest::newRow("mistyped")
        << "Txet1" << false
        << "The window cannot be built: it has no QLineEdit named \"Txet1\".";
    QTest::newRow("missing") << "Command9" << true
                             << "The window cannot be built: it has no QPushButton named "
                                "\"Command9\".";
    QTest::newRow("of another kind")
        << "Text1" << true
        << "The window cannot be built: it has no QPushButton named \"Text1\"; its \"Text1\" is "
           "a QLineEdit.";
}

void TestRequiredControl::aControlNotFoundStopsWithItsName() {
    QFETCH(QString, name);
    QFETCH(bool, as_button);
    QFETCH(QString, message);
    QWidget window;
    (new QLineEdit(&window))->setObjectName("Text1");
    const std::string wanted = name.toStdString();
    try {
        if (as_button) {
            RequiredControl<QPushButton>(window, wanted.c_str());
        } else {
            RequiredControl<QLineEdit>(window, wanted.c_str());
        }
        QFAIL("no exception");
    } catch (const std::logic_error& error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
}

QTEST_MAIN(TestRequiredControl)
#include "tst_required_control.moc"
