// How the two lists and the two drop-downs of the main window show their
// items, as Windows list boxes do: rows one font line high, a focus mark on
// a list that has the focus but no current item, and the item just added in
// view.

#include "application_setup.h"
#include "form1_fixture.h"
#include "list_controls.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace kestavon;

namespace {

void Add(Form1Fixture& form, const ListControls& controls, const QString& text) {
    QTest::keyClicks(form.Control<QLineEdit>(controls.box), text);
    QTest::mouseClick(form.Control<QPushButton>(controls.button), Qt::LeftButton);
}

}  // namespace

class TestForm1ListDisplay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ConfigureApplication(); }
    void cleanup() { QCOMPARE(LiveWindows(), QStringList()); }

    void listRowsFitTheirText_data();
    void listRowsFitTheirText();
    void dropDownRowsFitTheirText_data();
    void dropDownRowsFitTheirText();
    void listShowsItsFocus_data();
    void listShowsItsFocus();
    void newItemScrolledIntoView_data();
    void newItemScrolledIntoView();
};

void TestForm1ListDisplay::listRowsFitTheirText_data() {
    QTest::addColumn<const ListControls*>("controls");
    QTest::newRow("pilots") << &kPilots;
    QTest::newRow("missions") << &kMissions;
}

// A row is a line of Tahoma 8.25 point high, 13 pixels at 96 dpi, so the
// selection bar holds the descenders of "Bf109g".
void TestForm1ListDisplay::listRowsFitTheirText() {
    QFETCH(const ListControls*, controls);
    Form1Fixture form;
    QTest::mouseClick(form.Control<QPushButton>(controls->panel_button), Qt::LeftButton);
    Add(form, *controls, QStringLiteral("Bf109g"));
    Add(form, *controls, QStringLiteral("Jagdgeschwader"));
    auto* list = form.Control<QListWidget>(controls->list);
    QCOMPARE(list->count(), 2);
    const QRect first = list->visualItemRect(list->item(0));
    QCOMPARE(first.height(), 13);
    QCOMPARE(list->visualItemRect(list->item(1)).top(), first.top() + 13);
}

void TestForm1ListDisplay::dropDownRowsFitTheirText_data() {
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("items");
    QTest::newRow("aircraft") << "Combo1" << 21;
    QTest::newRow("skill") << "Combo2" << 3;
}

void TestForm1ListDisplay::dropDownRowsFitTheirText() {
    QFETCH(QString, combo);
    QFETCH(int, items);
    Form1Fixture form;
    QTest::mouseClick(form.Control<QPushButton>("Command3"), Qt::LeftButton);
    auto* box = form.Control<QComboBox>(combo);
    box->showPopup();
    QAbstractItemView* view = box->view();
    QTRY_VERIFY(view->isVisible());
    QCOMPARE(view->model()->rowCount(), items);
    for (int row = 0; row < 3; ++row) {
        const QRect rect = view->visualRect(view->model()->index(row, 0));
        QCOMPARE(rect.height(), 13);
        QCOMPARE(rect.top(), row * 13);
    }
    box->hidePopup();
}

void TestForm1ListDisplay::listShowsItsFocus_data() {
    QTest::addColumn<const ListControls*>("controls");
    QTest::addColumn<int>("items");
    QTest::newRow("empty pilots") << &kPilots << 0;
    QTest::newRow("empty missions") << &kMissions << 0;
    QTest::newRow("pilots clicked below their items") << &kPilots << 2;
}

// A list given the focus without a current item, empty or by a click below
// its items, draws a mark across its first row while it has the focus, and
// only then; nothing else of it changes.
void TestForm1ListDisplay::listShowsItsFocus() {
    QFETCH(const ListControls*, controls);
    QFETCH(int, items);
    Form1Fixture form;
    QVERIFY(QTest::qWaitForWindowActive(form.window.get()));
    QTest::mouseClick(form.Control<QPushButton>(controls->panel_button), Qt::LeftButton);
    for (int i = 0; i < items; ++i) {
        Add(form, *controls, QStringLiteral("Bf109g"));
    }
    auto* list = form.Control<QListWidget>(controls->list);
    QWidget* viewport = list->viewport();

    form.Control<QWidget>(controls->box)->setFocus();
    const QImage without_focus = viewport->grab().toImage();
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, viewport->rect().bottomLeft());
    QVERIFY(list->hasFocus());
    QCOMPARE(list->currentItem(), nullptr);
    const QImage with_focus = viewport->grab().toImage();

    const QRect first_row(0, 0, viewport->width(), 13);
    int marked_in_row = 0;
    int changed_elsewhere = 0;
    for (int y = 0; y < with_focus.height(); ++y) {
        for (int x = 0; x < with_focus.width(); ++x) {
            if (with_focus.pixel(x, y) != without_focus.pixel(x, y)) {
                ++(first_row.contains(x, y) ? marked_in_row : changed_elsewhere);
            }
        }
    }
    QVERIFY2(marked_in_row > viewport->width(), qPrintable(QString::number(marked_in_row)));
    QCOMPARE(changed_elsewhere, 0);
}

void TestForm1ListDisplay::newItemScrolledIntoView_data() {
    QTest::addColumn<const ListControls*>("controls");
    QTest::addColumn<int>("items");
    QTest::newRow("53 missions") << &kMissions << 53;
    QTest::newRow("25 pilots") << &kPilots << 25;
}

// After each Add to List the item just added shows whole in the list.
void TestForm1ListDisplay::newItemScrolledIntoView() {
    QFETCH(const ListControls*, controls);
    QFETCH(int, items);
    Form1Fixture form;
    QTest::mouseClick(form.Control<QPushButton>(controls->panel_button), Qt::LeftButton);
    auto* list = form.Control<QListWidget>(controls->list);
    for (int i = 0; i < items; ++i) {
        Add(form, *controls, QStringLiteral("item%1").arg(i));
        const QRect newest = list->visualItemRect(list->item(i));
        QVERIFY2(list->viewport()->rect().contains(newest), qPrintable(QString::number(i)));
    }
    QVERIFY(!list->viewport()->rect().intersects(list->visualItemRect(list->item(0))));
    QCOMPARE(list->selectedItems().size(), 0);
}

QTEST_MAIN(TestForm1ListDisplay)
#include "tst_form1_list_display.moc"
