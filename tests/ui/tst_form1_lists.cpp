// Building the pilot and mission lists with the "Add to List" buttons.

#include "application_setup.h"
#include "form1_fixture.h"
#include "list_controls.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace kestavon;

namespace {

QStringList Items(const QListWidget* list) {
    QStringList items;
    for (int row = 0; row < list->count(); ++row) {
        items << list->item(row)->text();
    }
    return items;
}

}  // namespace

class TestForm1Lists : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ConfigureApplication(); }
    void cleanup() { QCOMPARE(LiveWindows(), QStringList()); }

    void add_data();
    void add();
    void enterInTheBoxAddsNothing_data();
    void enterInTheBoxAddsNothing();
    void missionNamesStopAtFifteenCharacters();
};

void TestForm1Lists::add_data() {
    QTest::addColumn<const ListControls*>("controls");
    QTest::addColumn<QStringList>("typed");  // one press of the button after each
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("warnings");
    for (const ListControls* controls : {&kPilots, &kMissions}) {
        const QByteArray which = controls == &kPilots ? "pilots" : "missions";
        QTest::newRow(which + ": in order of adding")
            << controls << QStringList{"zeta", "alpha"} << QStringList{"zeta", "alpha"} << 0;
        QTest::newRow(which + ": blanks kept as typed")
            << controls << QStringList{"  ", " a b "} << QStringList{"  ", " a b "} << 0;
        QTest::newRow(which + ": duplicates kept")
            << controls << QStringList{"same", "same"} << QStringList{"same", "same"} << 0;
        QTest::newRow(which + ": empty box warns and adds nothing")
            << controls << QStringList{"", "one", "", ""} << QStringList{"one"} << 3;
        QStringList many;
        for (int i = 0; i < 60; ++i) {
            many << QString::number(i);
        }
        QTest::newRow(which + ": more than the file holds") << controls << many << many << 0;
    }
}

void TestForm1Lists::add() {
    QFETCH(const ListControls*, controls);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, items);
    QFETCH(int, warnings);
    Form1Fixture form;
    form.Control<QPushButton>(controls->panel_button)->click();
    auto* box = form.Control<QLineEdit>(controls->box);
    auto* button = form.Control<QPushButton>(controls->button);
    for (const QString& text : typed) {
        QTest::keyClicks(box, text);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(box->text().isEmpty());
    }
    QCOMPARE(Items(form.Control<QListWidget>(controls->list)), items);
    QCOMPARE(form.services.messages,
             QList<RecordedMessage>(warnings, {QString::fromLatin1(controls->warning), 48}));
    QCOMPARE(form.Control<QListWidget>(controls->list)->currentRow(), -1);
}

void TestForm1Lists::enterInTheBoxAddsNothing_data() {
    QTest::addColumn<const ListControls*>("controls");
    QTest::newRow("pilots") << &kPilots;
    QTest::newRow("missions") << &kMissions;
}

void TestForm1Lists::enterInTheBoxAddsNothing() {
    QFETCH(const ListControls*, controls);
    Form1Fixture form;
    form.Control<QPushButton>(controls->panel_button)->click();
    auto* box = form.Control<QLineEdit>(controls->box);
    QTest::keyClicks(box, "typed");
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Enter);
    QCOMPARE(form.Control<QListWidget>(controls->list)->count(), 0);
    QCOMPARE(box->text(), QStringLiteral("typed"));
    QVERIFY(form.services.messages.isEmpty());
}

void TestForm1Lists::missionNamesStopAtFifteenCharacters() {
    Form1Fixture form;
    form.Control<QPushButton>("Command4")->click();
    QTest::keyClicks(form.Control<QLineEdit>("Text2"), "123456789012345678");
    form.Control<QPushButton>("Command2")->click();
    QTest::keyClicks(form.Control<QLineEdit>("Text5"), QString(40, QLatin1Char('p')));
    form.Control<QPushButton>("Command6")->click();
    QCOMPARE(Items(form.Control<QListWidget>("List1")), QStringList{"123456789012345"});
    QCOMPARE(Items(form.Control<QListWidget>("List2")), QStringList{QString(40, QLatin1Char('p'))});
}

QTEST_MAIN(TestForm1Lists)
#include "tst_form1_lists.moc"
