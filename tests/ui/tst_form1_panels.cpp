// Switching the three panels with the four buttons above them: all seven
// states the window can reach, both presses from each, and what holds in
// every state.

#include "application_setup.h"
#include "form1_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QHash>
#include <QTest>

#include <utility>

using namespace kestavon;

namespace {

// A state: the panel that shows and the button that shows on each spot.
struct State {
    const char* name;
    const char* panel;
    const char* left;   // "Command3" (Show Player Variables) or "Command7" (Hide)
    const char* right;  // "Command4" (Show Campaign Missions) or "Command8" (Hide)
    const char* after_left;
    const char* after_right;
};

const State kStates[] = {
    {"A", "Frame1", "Command3", "Command4", "B", "C"},
    {"B", "Frame3", "Command7", "Command4", "A", "D"},
    {"C", "Frame2", "Command3", "Command8", "E", "A"},
    {"D", "Frame2", "Command7", "Command8", "F", "G"},
    {"E", "Frame3", "Command7", "Command8", "F", "G"},
    {"F", "Frame1", "Command3", "Command8", "E", "A"},
    {"G", "Frame1", "Command7", "Command4", "A", "D"},
};

const State& StateNamed(const QString& name) {
    for (const State& state : kStates) {
        if (name == QLatin1String(state.name)) {
            return state;
        }
    }
    qFatal("no state %s", qPrintable(name));
}

const QStringList kSwitched = {"Frame1", "Frame2", "Frame3", "Command3",
                               "Command7", "Command4", "Command8"};

// The name of the state the window is in, or what it shows if no state.
QString CurrentState(const Form1Fixture& form) {
    QStringList showing;
    for (const QString& name : kSwitched) {
        if (form.Control<QWidget>(name)->isVisible()) {
            showing << name;
        }
    }
    for (const State& state : kStates) {
        if (showing == QStringList({state.panel, state.left, state.right})) {
            return QString::fromLatin1(state.name);
        }
    }
    return showing.join(QLatin1Char(' '));
}

// Brings the window from whatever state it is in to the target state by
// pressing the buttons along a shortest way there through the state table.
void Reach(Form1Fixture& form, const QString& target) {
    QHash<QString, QString> way = {{CurrentState(form), QString()}};  // state: presses, 'l' or 'r'
    QStringList queue = {CurrentState(form)};
    while (!queue.isEmpty() && !way.contains(target)) {
        const State& state = StateNamed(queue.takeFirst());
        for (const auto& [press, next] : {std::pair{'l', state.after_left},
                                          std::pair{'r', state.after_right}}) {
            if (!way.contains(next)) {
                way.insert(next, way.value(state.name) + QLatin1Char(press));
                queue << next;
            }
        }
    }
    for (const QChar press : way.value(target)) {
        const State& now = StateNamed(CurrentState(form));
        form.Control<QPushButton>(QString::fromLatin1(press == 'l' ? now.left : now.right))
            ->click();
    }
    QCOMPARE(CurrentState(form), target);
}

}  // namespace

class TestForm1Panels : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ConfigureApplication(); }
    void cleanup() { QCOMPARE(LiveWindows(), QStringList()); }

    void opensInStateA();
    void press_data();
    void press();
    void switchingKeepsEveryValue();
};

void TestForm1Panels::opensInStateA() {
    Form1Fixture form;
    QCOMPARE(CurrentState(form), QStringLiteral("A"));
}

void TestForm1Panels::press_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("left_spot");
    QTest::addColumn<QString>("to");
    for (const State& state : kStates) {
        QTest::addRow("%s left", state.name) << state.name << true << state.after_left;
        QTest::addRow("%s right", state.name) << state.name << false << state.after_right;
    }
}

void TestForm1Panels::press() {
    QFETCH(QString, from);
    QFETCH(bool, left_spot);
    QFETCH(QString, to);
    Form1Fixture form;
    Reach(form, from);
    const State& state = StateNamed(from);
    auto* button = form.Control<QPushButton>(QString::fromLatin1(left_spot ? state.left : state.right));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(CurrentState(form), to);

    // Exactly one panel, and one button on each spot; a panel that shows has
    // its Hide button showing.
    int panels = 0;
    for (const char* panel : {"Frame1", "Frame2", "Frame3"}) {
        panels += form.Control<QWidget>(panel)->isVisible() ? 1 : 0;
    }
    QCOMPARE(panels, 1);
    QVERIFY(form.Control<QWidget>("Command3")->isVisible() !=
            form.Control<QWidget>("Command7")->isVisible());
    QVERIFY(form.Control<QWidget>("Command4")->isVisible() !=
            form.Control<QWidget>("Command8")->isVisible());
    if (form.Control<QWidget>("Frame3")->isVisible()) {
        QVERIFY(form.Control<QWidget>("Command7")->isVisible());
    }
    if (form.Control<QWidget>("Frame2")->isVisible()) {
        QVERIFY(form.Control<QWidget>("Command8")->isVisible());
    }
}

void TestForm1Panels::switchingKeepsEveryValue() {
    Form1Fixture form;
    QTest::keyClicks(form.Control<QLineEdit>("Text1"), "Battle");
    Reach(form, "B");
    QTest::keyClicks(form.Control<QComboBox>("Combo1"), "P38");
    form.Control<QComboBox>("Combo2")->setCurrentIndex(1);
    form.Control<QListWidget>("List2")->addItem("Ace");
    QTest::keyClicks(form.Control<QLineEdit>("Text5"), "half typed");
    Reach(form, "A");
    Reach(form, "D");
    QTest::keyClicks(form.Control<QLineEdit>("Text2"), "m1.mis");
    Reach(form, "A");

    QCOMPARE(form.Control<QLineEdit>("Text1")->text(), QStringLiteral("Battle"));
    QCOMPARE(form.Control<QComboBox>("Combo1")->currentText(), QStringLiteral("P38"));
    QCOMPARE(form.Control<QComboBox>("Combo2")->currentText(), QStringLiteral("2"));
    QCOMPARE(form.Control<QListWidget>("List2")->count(), 1);
    QCOMPARE(form.Control<QLineEdit>("Text5")->text(), QStringLiteral("half typed"));
    QCOMPARE(form.Control<QLineEdit>("Text2")->text(), QStringLiteral("m1.mis"));
}

QTEST_MAIN(TestForm1Panels)
#include "tst_form1_panels.moc"
