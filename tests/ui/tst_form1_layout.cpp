// The main window as it opens: every control where its table row puts it,
// with its font, colour, limit and items; captions that fit; no overlaps;
// the tab order; the fixed window and its centring; single-line boxes.

#include "application_setup.h"
#include "form1_controls.h"
#include "form1_fixture.h"
#include "twips.h"
#include "window_centring.h"

#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <iterator>

using namespace kestavon;

namespace {

const ControlSpec* Row(const QString& name) {
    for (const ControlSpec& row : kForm1Controls) {
        if (name == QLatin1String(row.name)) {
            return &row;
        }
    }
    return nullptr;
}

QRect TwipsOf(const QRect& pixels) {
    return QRect(PixelsToTwips(pixels.x()), PixelsToTwips(pixels.y()),
                 PixelsToTwips(pixels.width()), PixelsToTwips(pixels.height()));
}

bool IsOfKind(QWidget* widget, ControlKind kind) {
    switch (kind) {
    case ControlKind::CommandButton:
        return qobject_cast<QPushButton*>(widget);
    case ControlKind::Frame:
        return qobject_cast<QGroupBox*>(widget);
    case ControlKind::Label:
        return qobject_cast<QLabel*>(widget);
    case ControlKind::TextBox:
        return qobject_cast<QLineEdit*>(widget);
    case ControlKind::EditableCombo: {
        auto* combo = qobject_cast<QComboBox*>(widget);
        return combo && combo->isEditable();
    }
    case ControlKind::DropDownList: {
        auto* combo = qobject_cast<QComboBox*>(widget);
        return combo && !combo->isEditable();
    }
    case ControlKind::ListBox:
        return qobject_cast<QListWidget*>(widget);
    }
    return false;
}

}  // namespace

class TestForm1Layout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ConfigureApplication(); }
    void cleanup() { QCOMPARE(LiveWindows(), QStringList()); }

    void control_data();
    void control();
    void captionFits_data();
    void captionFits();
    void allThirtyOneControls();
    void noControlsOverlap();
    void clientAreaBelowMenuBarIsFixed();
    void titleBarHasNoMaximiseButton();
    void opensWithGeneralVariablesAndFocusInCampaignName();
    void tabOrderOverAllControls();
    void tabOrderAtStart();
    void aircraftAndSkillItems();
    void centring_data();
    void centring();
    void windowIsCentredOnScreen();
    void boxKeepsFirstLine_data();
    void boxKeepsFirstLine();
};

void TestForm1Layout::control_data() {
    QTest::addColumn<QString>("name");
    for (const ControlSpec& row : kForm1Controls) {
        QTest::newRow(row.name) << QString::fromLatin1(row.name);
    }
}

void TestForm1Layout::control() {
    QFETCH(QString, name);
    const ControlSpec& row = *Row(name);
    Form1Fixture form;
    auto* widget = form.Control<QWidget>(name);

    QVERIFY(IsOfKind(widget, row.kind));
    const QString container = row.container ? QString::fromLatin1(row.container)
                                             : QStringLiteral("client");
    QCOMPARE(widget->parentWidget()->objectName(), container);
    QCOMPARE(TwipsOf(widget->geometry()), QRect(row.left, row.top, row.width, row.height));
    QCOMPARE(widget->isHidden(), !row.visible);

    const QFontInfo font(widget->font());
    QCOMPARE(font.family(), QStringLiteral("Tahoma"));
    QCOMPARE(widget->font().pointSizeF(), 8.25);
    QCOMPARE(widget->font().weight(), row.bold ? QFont::Bold : QFont::Normal);
    QCOMPARE(widget->font().italic(), false);

    const QColor expected_back = row.back_colour == BackColour::PaleYellow ? QColor(255, 255, 192)
                                 : row.back_colour == BackColour::White    ? QColor(255, 255, 255)
                                                                            : QColor();
    if (expected_back.isValid()) {
        const QPalette::ColorRole role = row.kind == ControlKind::CommandButton
                                             ? QPalette::Button
                                             : QPalette::Base;
        QCOMPARE(widget->palette().color(role), expected_back);
    }

    if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        QCOMPARE(box->maxLength(), row.max_length > 0 ? row.max_length : 32767);
        QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask,
                 row.centred ? Qt::AlignHCenter : Qt::AlignLeft);
        QVERIFY(box->text().isEmpty());
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    }
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        QCOMPARE(list->count(), 0);
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        QVERIFY(!list->isSortingEnabled());
    }
}

void TestForm1Layout::captionFits_data() {
    QTest::addColumn<QString>("name");
    for (const ControlSpec& row : kForm1Controls) {
        if (row.caption) {
            QTest::newRow(row.name) << QString::fromLatin1(row.name);
        }
    }
}

// The caption's width in the control's own font against the room the control
// gives it: a label its whole width, a button its face inside the bevel and
// margin, a panel its frame line less the corners.
void TestForm1Layout::captionFits() {
    QFETCH(QString, name);
    const ControlSpec& row = *Row(name);
    Form1Fixture form;
    auto* widget = form.Control<QWidget>(name);
    const int text_width =
        QFontMetrics(widget->font()).horizontalAdvance(QString::fromLatin1(row.caption));
    const int margin = row.kind == ControlKind::CommandButton ? 8
                       : row.kind == ControlKind::Frame       ? 16
                                                               : 0;
    QVERIFY2(text_width <= widget->width() - margin,
             qPrintable(QStringLiteral("%1 px of caption in %2 px").arg(text_width).arg(
                 widget->width() - margin)));
    QVERIFY(QFontMetrics(widget->font()).height() <= widget->height());
}

void TestForm1Layout::allThirtyOneControls() {
    QCOMPARE(std::size(kForm1Controls), std::size_t{31});
    QList<int> tab_indexes;
    for (const ControlSpec& row : kForm1Controls) {
        tab_indexes << row.tab_index;
    }
    std::sort(tab_indexes.begin(), tab_indexes.end());
    for (int i = 0; i < tab_indexes.size(); ++i) {
        QCOMPARE(tab_indexes[i], i);
    }
}

namespace {

// A label counts by the text it shows: "Next Campaign:" is laid out wider
// than its caption and its rectangle runs under the box beside it, which is
// drawn over it, while its text stays clear.
QRect VisibleArea(const QWidget* widget) {
    const auto* label = qobject_cast<const QLabel*>(widget);
    if (!label) {
        return widget->geometry();
    }
    const QFontMetrics metrics(label->font());
    return QRect(label->pos(), QSize(metrics.horizontalAdvance(label->text()), metrics.height()));
}

// Controls that share one spot and never show together.
bool ShareASpot(const QString& a, const QString& b) {
    const QList<QStringList> groups = {{"Frame1", "Frame2", "Frame3"},
                                       {"Command3", "Command7"},
                                       {"Command4", "Command8"}};
    for (const QStringList& group : groups) {
        if (group.contains(a) && group.contains(b)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Over every panel, not only the one that shows at start.
void TestForm1Layout::noControlsOverlap() {
    Form1Fixture form;
    QList<QWidget*> controls;
    for (const ControlSpec& row : kForm1Controls) {
        controls << form.Control<QWidget>(QString::fromLatin1(row.name));
    }
    for (int i = 0; i < controls.size(); ++i) {
        for (int j = i + 1; j < controls.size(); ++j) {
            const QWidget* a = controls[i];
            const QWidget* b = controls[j];
            if (a->parentWidget() != b->parentWidget() ||
                ShareASpot(a->objectName(), b->objectName())) {
                continue;
            }
            QVERIFY2(!VisibleArea(a).intersects(VisibleArea(b)),
                     qPrintable(a->objectName() + " overlaps " + b->objectName()));
        }
    }
}

void TestForm1Layout::clientAreaBelowMenuBarIsFixed() {
    Form1Fixture form;
    QCOMPARE(form.window->centralWidget()->size(), QSize(377, 322));
    QCOMPARE(form.window->menuBar()->geometry().bottom() + 1,
             form.window->centralWidget()->geometry().top());
    QCOMPARE(form.window->minimumSize(), form.window->maximumSize());
    QCOMPARE(form.window->windowTitle(), QStringLiteral("Kestavon 2000"));
}

void TestForm1Layout::titleBarHasNoMaximiseButton() {
    Form1Fixture form;
    const Qt::WindowFlags flags = form.window->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
}

void TestForm1Layout::opensWithGeneralVariablesAndFocusInCampaignName() {
    Form1Fixture form;
    QVERIFY(QTest::qWaitForWindowActive(form.window.get()));
    QVERIFY(form.Control<QWidget>("Frame1")->isVisible());
    QVERIFY(!form.Control<QWidget>("Frame2")->isVisible());
    QVERIFY(!form.Control<QWidget>("Frame3")->isVisible());
    QCOMPARE(QApplication::focusWidget(), form.Control<QWidget>("Text1"));
    QVERIFY(form.Control<QComboBox>("Combo1")->currentText().isEmpty());
    QCOMPARE(form.Control<QComboBox>("Combo2")->currentIndex(), -1);
    QVERIFY(form.Control<QComboBox>("Combo2")->currentText().isEmpty());
}

// The order of the focus chain over every control that can take focus,
// whether or not it shows.
void TestForm1Layout::tabOrderOverAllControls() {
    Form1Fixture form;
    const QStringList expected = {"Text1",  "Text4",    "Text3",    "Combo1",   "Combo2",
                                  "Text5",  "List2",    "Text2",    "List1",    "Text50",
                                  "Text51", "Command2", "Command1", "Command5", "Command3",
                                  "Command4", "Command6", "Command7", "Command8"};
    QStringList chain;
    QWidget* widget = form.Control<QWidget>("Text1");
    do {
        if (Row(widget->objectName()) && widget->focusPolicy() & Qt::TabFocus) {
            chain << widget->objectName();
        }
        widget = widget->nextInFocusChain();
    } while (widget != form.Control<QWidget>("Text1"));
    // The chain is a ring; start it where the window's own order starts.
    QCOMPARE(chain, expected);
}

void TestForm1Layout::tabOrderAtStart() {
    Form1Fixture form;
    QVERIFY(QTest::qWaitForWindowActive(form.window.get()));
    const QStringList expected = {"Text1",  "Text4",    "Text3",    "Text50",  "Text51",
                                  "Command1", "Command5", "Command3", "Command4", "Text1"};
    QStringList visited = {QApplication::focusWidget()->objectName()};
    for (int i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
}

void TestForm1Layout::aircraftAndSkillItems() {
    Form1Fixture form;
    const auto items = [](QComboBox* combo) {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i) {
            texts << combo->itemText(i);
        }
        return texts;
    };
    QCOMPARE(items(form.Control<QComboBox>("Combo1")),
             QStringList({"B17g", "B24j", "B25j", "Bf109e", "Bf109g", "Bf110", "C47", "Do17z2",
                          "Fw190a", "He111h", "Hurricane_I", "Ju87a", "Ju88a", "P38", "P47d",
                          "P51d", "sopcamel", "Spitfire_MkI", "Spitfire_MkIX", "Tempest", "V1"}));
    QCOMPARE(items(form.Control<QComboBox>("Combo2")), QStringList({"1", "2", "3"}));

    // Free text is taken as typed: no completion from the list, no new item.
    auto* aircraft = form.Control<QComboBox>("Combo1");
    QTest::keyClicks(aircraft, "B1");
    QTest::keyClick(aircraft, Qt::Key_Return);
    QCOMPARE(aircraft->currentText(), QStringLiteral("B1"));
    QCOMPARE(aircraft->count(), 21);
}

void TestForm1Layout::centring_data() {
    QTest::addColumn<double>("screen_width");
    QTest::addColumn<double>("screen_height");
    QTest::addColumn<double>("window_width");
    QTest::addColumn<double>("window_height");
    QTest::addColumn<float>("top");
    QTest::addColumn<float>("left");
    QTest::newRow("even sizes") << 15360.0 << 11520.0 << 5760.0 << 5520.0 << 3000.0f << 4800.0f;
    QTest::newRow("odd window keeps half a twip")
        << 15360.0 << 11520.0 << 5805.0 << 5505.0 << 3007.5f << 4777.5f;
    QTest::newRow("odd screen keeps half a twip")
        << 12001.0 << 9001.0 << 5000.0 << 4000.0 << 2500.5f << 3500.5f;
    QTest::newRow("screen smaller than window overhangs both sides")
        << 4800.0 << 3600.0 << 5805.0 << 5505.0 << -952.5f << -502.5f;
}

void TestForm1Layout::centring() {
    QFETCH(double, screen_width);
    QFETCH(double, screen_height);
    QFETCH(double, window_width);
    QFETCH(double, window_height);
    QFETCH(float, top);
    QFETCH(float, left);
    const WindowPosition position =
        CentreOnScreen(screen_width, screen_height, window_width, window_height);
    QCOMPARE(position.top, top);
    QCOMPARE(position.left, left);
}

void TestForm1Layout::windowIsCentredOnScreen() {
    Form1Fixture form;
    const QRect screen = form.window->screen()->geometry();
    const QRect outer = form.window->frameGeometry();
    QVERIFY(qAbs((outer.left() + outer.right()) - (screen.left() + screen.right())) <= 2);
    QVERIFY(qAbs((outer.top() + outer.bottom()) - (screen.top() + screen.bottom())) <= 2);
}

void TestForm1Layout::boxKeepsFirstLine_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");
    QTest::newRow("LF") << "Text1" << "" << "first\nsecond" << "first";
    QTest::newRow("CR LF after typed text") << "Text4" << "ab" << "cd\r\nef" << "abcd";
    QTest::newRow("leading break") << "Text51" << "x" << "\nlost" << "x";
    QTest::newRow("limit cuts CR LF in half") << "Text2" << "123456789012" << "ab\r\ncd"
                                              << "123456789012ab";
    QTest::newRow("limit one") << "Text3" << "" << "R\r\nB" << "R";
    QTest::newRow("editable combo") << "Combo1" << "" << "P51d\nP38" << "P51d";
}

void TestForm1Layout::boxKeepsFirstLine() {
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);
    Form1Fixture form;
    QWidget* control = form.Control<QWidget>(name);
    auto* box = qobject_cast<QLineEdit*>(control);
    if (!box) {
        box = qobject_cast<QComboBox*>(control)->lineEdit();
    }
    QTest::keyClicks(box, typed);
    QGuiApplication::clipboard()->setText(pasted);
    box->paste();
    QCOMPARE(box->text(), expected);
    box->setText(pasted);
    QVERIFY(!box->text().contains(QLatin1Char('\n')));
    QVERIFY(!box->text().contains(QLatin1Char('\r')));
}

QTEST_MAIN(TestForm1Layout)
#include "tst_form1_layout.moc"
