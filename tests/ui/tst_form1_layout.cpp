// The main window as it opens: every control where the window's table of
// controls puts it, with its kind, caption, font, colour, limit and items,
// checked against the figures written here; captions that fit; no overlaps;
// the tab order; the fixed window and its centring; single-line boxes.

#include "application_setup.h"
#include "form1_fixture.h"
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

// The expected figures are in twips, 1440 to the inch, so at 96 pixels to the inch one pixel is 15
// twips. A width of 1935 is 129 pixels and a height of 375 is 25.
constexpr int kTwipsPerPixel = 15;

// EditableCombo and DropDownList are both QComboBox in Qt and differ only in isEditable(). The
// kind also selects the palette role checked in control() and the margin used in captionFits().
enum class Kind { Button, Panel, Label, TextBox, EditableCombo, DropDownList, ListBox };
// Default means that no colour is asserted, not that a particular system colour is expected.
enum class Back { Default, PaleYellow, White };

// Rows are filled by position, so a change in the order of these fields needs the same change in
// every row of kControls. The tests hold pointers to rows, so rows must outlive the test run.
struct Expected {
    // The Qt object name. It also names the test rows, so each must be unique.
    const char* name;
    Kind kind;
    // Compared with the object name of the direct parent, so an extra widget between a control and
    // its panel would fail the check.
    const char* container;  // "client": the window's client area
    // With nullptr, control() expects an empty caption and captionFits_data() leaves the row out.
    const char* caption;    // nullptr: none
    int left;               // twips, from the container's top-left corner
    int top;
    int width;
    int height;
    bool bold;
    Back back;
    // Checked on QLineEdit only. An editable combo is not one, so its 0 is not tested.
    int max_length;  // 0: no limit
    bool centred;
    // Compared through isHidden(), which ignores the parents: the controls in Frame2 and Frame3
    // have true here although their panels start hidden.
    bool shows_at_start;  // the control's own visibility
};

// Every control of the main window with the figures it must have.
const Expected kControls[] = {
    // name      kind                 container  caption                  left  top   width height bold  back              max centred shows
    {"Command3", Kind::Button,        "client",  "Show Player Variables",  120,  120, 1935,  375, false, Back::Default,     0, false, true},
    {"Command7", Kind::Button,        "client",  "Hide Player Variables",  120,  120, 1935,  375, false, Back::Default,     0, false, false},
    {"Command4", Kind::Button,        "client",  "Show Campaign Missions", 2160, 120, 1935,  375, false, Back::Default,     0, false, true},
    {"Command8", Kind::Button,        "client",  "Hide Campaign Missions", 2160, 120, 1935,  375, false, Back::Default,     0, false, false},
    {"Frame1",   Kind::Panel,         "client",  "General Variables",      120,  600, 5415, 3015, true,  Back::Default,     0, false, true},
    {"Label1",   Kind::Label,         "Frame1",  "Campaign Name:",         120,  360, 1335,  255, false, Back::Default,     0, false, true},
    {"Text1",    Kind::TextBox,       "Frame1",  nullptr,                 1560,  360, 3735,  285, true,  Back::PaleYellow, 30, false, true},
    {"Label13",  Kind::Label,         "Frame1",  "Next Campaign:",         120,  720, 1575,  255, false, Back::Default,     0, false, true},
    {"Text4",    Kind::TextBox,       "Frame1",  nullptr,                 1560,  720, 3735,  285, true,  Back::PaleYellow,  0, false, true},
    {"Label2",   Kind::Label,         "Frame1",  "Allegiance:",            120, 1080, 1335,  255, false, Back::Default,     0, false, true},
    {"Text3",    Kind::TextBox,       "Frame1",  nullptr,                 1560, 1080,  615,  285, true,  Back::PaleYellow,  1, true,  true},
    {"Frame2",   Kind::Panel,         "client",  "Campaign Missions",      120,  600, 5415, 3015, true,  Back::Default,     0, false, false},
    {"Label3",   Kind::Label,         "Frame2",  "Mission Filename:",      120,  360, 1455,  255, false, Back::Default,     0, false, true},
    {"Text2",    Kind::TextBox,       "Frame2",  nullptr,                 1560,  360, 2055,  285, true,  Back::PaleYellow, 15, false, true},
    {"Command2", Kind::Button,        "Frame2",  "Add to List",           3720,  360, 1575,  375, false, Back::Default,     0, false, true},
    {"List1",    Kind::ListBox,       "Frame2",  nullptr,                  120,  840, 5175, 2010, true,  Back::PaleYellow,  0, false, true},
    {"Frame3",   Kind::Panel,         "client",  "Player Variables",       120,  600, 5415, 3015, true,  Back::Default,     0, false, false},
    {"Label10",  Kind::Label,         "Frame3",  "Player Aircraft:",       120,  360, 1215,  255, false, Back::Default,     0, false, true},
    {"Combo1",   Kind::EditableCombo, "Frame3",  nullptr,                 1440,  360, 2415,  315, true,  Back::PaleYellow,  0, false, true},
    {"Label16",  Kind::Label,         "Frame3",  "Skill:",                 120,  720,  375,  255, false, Back::Default,     0, false, true},
    {"Combo2",   Kind::DropDownList,  "Frame3",  nullptr,                 1440,  720,  735,  315, true,  Back::PaleYellow,  0, false, true},
    {"Label17",  Kind::Label,         "Frame3",  "Player Name:",           120, 1200, 1095,  255, false, Back::Default,     0, false, true},
    {"Text5",    Kind::TextBox,       "Frame3",  nullptr,                 1440, 1200, 2175,  285, true,  Back::PaleYellow,  0, false, true},
    {"Command6", Kind::Button,        "Frame3",  "Add to List",           3720, 1200, 1575,  375, false, Back::Default,     0, false, true},
    {"List2",    Kind::ListBox,       "Frame3",  nullptr,                  120, 1680, 5175, 1230, true,  Back::PaleYellow,  0, false, true},
    {"Label8",   Kind::Label,         "client",  "Save As:",               120, 3840,  855,  255, false, Back::Default,     0, false, true},
    {"Text50",   Kind::TextBox,       "client",  nullptr,                 1080, 3840, 2535,  285, true,  Back::White,      15, false, true},
    {"Label9",   Kind::Label,         "client",  "Your Name:",             120, 4200, 1335,  255, false, Back::Default,     0, false, true},
    {"Text51",   Kind::TextBox,       "client",  nullptr,                 1080, 4200, 2535,  285, true,  Back::White,       0, false, true},
    {"Command1", Kind::Button,        "client",  "Generate Campaign",     3840, 3840, 1695,  375, false, Back::White,       0, false, true},
    {"Command5", Kind::Button,        "client",  "Exit Kestavon",         3840, 4320, 1695,  375, false, Back::Default,     0, false, true},
};

// Lets tabOrderOverAllControls() pass over widgets in the focus chain that are not in the table,
// such as those Qt creates inside a combo box.
bool IsControl(const QString& name) {
    return std::any_of(std::begin(kControls), std::end(kControls),
                       [&name](const Expected& row) { return name == QLatin1String(row.name); });
}

// A failed qobject_cast gives a null pointer, which converts to false, so each case answers by
// type alone.
bool IsOfKind(QWidget* widget, Kind kind) {
    switch (kind) {
    case Kind::Button:
        return qobject_cast<QPushButton*>(widget);
    case Kind::Panel:
        return qobject_cast<QGroupBox*>(widget);
    case Kind::Label:
        return qobject_cast<QLabel*>(widget);
    case Kind::TextBox:
        return qobject_cast<QLineEdit*>(widget);
    // The null test must come first, because isEditable() cannot be called when the cast has
    // failed.
    case Kind::EditableCombo: {
        auto* combo = qobject_cast<QComboBox*>(widget);
        return combo && combo->isEditable();
    }
    case Kind::DropDownList: {
        auto* combo = qobject_cast<QComboBox*>(widget);
        return combo && !combo->isEditable();
    }
    case Kind::ListBox:
        return qobject_cast<QListWidget*>(widget);
    }
    // Reached only by a value outside the enumeration, since every case above returns.
    return false;
}

// Kinds without a caption give a null QString. QString treats null and empty as equal, so it
// matches the "" that control() expects for a nullptr caption.
QString CaptionOf(QWidget* widget) {
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        return button->text();
    }
    if (auto* panel = qobject_cast<QGroupBox*>(widget)) {
        return panel->title();
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return label->text();
    }
    return QString();
}

}  // namespace

// Allows a row pointer to serve as a test data column. The macro specialises a Qt template, so it
// has to stay at global scope, after Expected is declared and before the first addColumn that uses
// it.
Q_DECLARE_METATYPE(const Expected*)

class TestForm1Layout : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once, before the first test function, so the application is configured
    // before any form is built.
    void initTestCase() { ConfigureApplication(); }
    // Runs after each data row. The fixture is a local of the test function and is already
    // destroyed by then, so a window still listed is charged to the row that left it behind.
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

// One data row for each control. The column stores the address of the table entry, which stays
// valid because the table has static storage.
void TestForm1Layout::control_data() {
    QTest::addColumn<const Expected*>("expected");
    for (const Expected& row : kControls) {
        QTest::newRow(row.name) << &row;
    }
}

void TestForm1Layout::control() {
    QFETCH(const Expected*, expected);
    Form1Fixture form;
    auto* widget = form.Control<QWidget>(QString::fromLatin1(expected->name));

    QVERIFY(IsOfKind(widget, expected->kind));
    QCOMPARE(widget->parentWidget()->objectName(), QString::fromLatin1(expected->container));
    for (const int figure : {expected->left, expected->top, expected->width, expected->height}) {
        QCOMPARE(figure % kTwipsPerPixel, 0);
    }
    QRect frame(expected->left / kTwipsPerPixel, expected->top / kTwipsPerPixel,
                expected->width / kTwipsPerPixel, expected->height / kTwipsPerPixel);
    // A label whose caption asks for more than its width grows to the right
    // into the room beside it (caption_fit.h): Linux's Tahoma draws "Skill:"
    // a pixel wider than its 25.
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        frame.setWidth(std::max(frame.width(), label->sizeHint().width()));
    }
    QCOMPARE(widget->geometry(), frame);
    QCOMPARE(widget->isHidden(), !expected->shows_at_start);
    QCOMPARE(CaptionOf(widget), QString::fromLatin1(expected->caption ? expected->caption : ""));

    const QFontInfo font(widget->font());
    QCOMPARE(font.family(), QStringLiteral("Tahoma"));
    QCOMPARE(widget->font().pointSizeF(), 8.25);
    QCOMPARE(widget->font().weight(), expected->bold ? QFont::Bold : QFont::Normal);
    QCOMPARE(widget->font().italic(), false);

    const QColor expected_back = expected->back == Back::PaleYellow ? QColor(255, 255, 192)
                                 : expected->back == Back::White    ? QColor(255, 255, 255)
                                                                     : QColor();
    if (expected_back.isValid()) {
        const QPalette::ColorRole role =
            expected->kind == Kind::Button ? QPalette::Button : QPalette::Base;
        QCOMPARE(widget->palette().color(role), expected_back);
    }

    if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        QCOMPARE(box->maxLength(), expected->max_length > 0 ? expected->max_length : 32767);
        QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask,
                 expected->centred ? Qt::AlignHCenter : Qt::AlignLeft);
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

// Gives 20 of the 31 controls: eight buttons, three panels and nine labels.
void TestForm1Layout::captionFits_data() {
    QTest::addColumn<const Expected*>("expected");
    for (const Expected& row : kControls) {
        // A missing caption would measure as zero width and pass without testing anything.
        if (row.caption) {
            QTest::newRow(row.name) << &row;
        }
    }
}

// The caption's width in the control's own font against the room the control
// gives it: a label its whole width, a button its face inside the bevel and
// margin, a panel its frame line less the corners.
void TestForm1Layout::captionFits() {
    QFETCH(const Expected*, expected);
    Form1Fixture form;
    auto* widget = form.Control<QWidget>(QString::fromLatin1(expected->name));
    // Uses the control's own font because panel captions are bold, and so wider than the same text
    // in a button or label.
    const int text_width = QFontMetrics(widget->font())
                               .horizontalAdvance(QString::fromLatin1(expected->caption));
    // The margin is in pixels and covers both sides together. A 129-pixel button leaves 121 for
    // its text, and a 361-pixel panel leaves 345.
    const int margin = expected->kind == Kind::Button  ? 8
                       : expected->kind == Kind::Panel ? 16
                                                       : 0;
    // QVERIFY2 prints both widths on failure, so the size of the overrun can be read from the log.
    QVERIFY2(text_width <= widget->width() - margin,
             qPrintable(QStringLiteral("%1 px of caption in %2 px").arg(text_width).arg(
                 widget->width() - margin)));
    QVERIFY(QFontMetrics(widget->font()).height() <= widget->height());
}

// The window holds these 31 named controls and no other.
void TestForm1Layout::allThirtyOneControls() {
    Form1Fixture form;
    QStringList names;
    for (const QWidget* widget :
         form.window->ClientArea()->findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) {
            names << name;
        }
    }
    QStringList expected;
    for (const Expected& row : kControls) {
        expected << QString::fromLatin1(row.name);
    }
    names.sort();
    expected.sort();
    QCOMPARE(names, expected);
    QCOMPARE(names.size(), 31);
}

namespace {

// A label counts by the text it shows: "Next Campaign:" is laid out wider
// than its caption and its rectangle runs under the box beside it, which is
// drawn over it, while its text stays clear.
QRect VisibleArea(const QWidget* widget) {
    // The rectangle is in the parent's coordinates, so results can be compared only between
    // siblings. Label13 covers x 8 to 112 while Text4 starts at 104, so their full rectangles
    // share 9 columns; measuring the text avoids reporting that.
    const auto* label = qobject_cast<const QLabel*>(widget);
    if (!label) {
        return widget->geometry();
    }
    const QFontMetrics metrics(label->font());
    return QRect(label->pos(), QSize(metrics.horizontalAdvance(label->text()), metrics.height()));
}

// Controls that share one spot and never show together.
bool ShareASpot(const QString& a, const QString& b) {
    // Add a group here when controls are meant to replace one another in the same place. The test
    // is the same whichever way round the two names are given.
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
    for (const Expected& row : kControls) {
        controls << form.Control<QWidget>(QString::fromLatin1(row.name));
    }
    // Starting j after i visits each pair once and never compares a control with itself: 465 pairs
    // for 31 controls.
    for (int i = 0; i < controls.size(); ++i) {
        for (int j = i + 1; j < controls.size(); ++j) {
            const QWidget* a = controls[i];
            const QWidget* b = controls[j];
            // Controls with different parents have different origins, so their rectangles cannot
            // be compared. The panels themselves are still compared with the other controls of the
            // client area.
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
    QCOMPARE(form.window->ClientArea()->size(), QSize(377, 322));
    QCOMPARE(form.window->MenuBar()->geometry().bottom() + 1,
             form.window->ClientArea()->geometry().top());
    QCOMPARE(form.window->minimumSize(), form.window->maximumSize());
    QCOMPARE(form.window->windowTitle(), QStringLiteral("Kestavon 2000"));
}

void TestForm1Layout::titleBarHasNoMaximiseButton() {
    Form1Fixture form;
    // These are the flags the form asks for. The test does not look at what the window manager
    // draws.
    const Qt::WindowFlags flags = form.window->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
}

void TestForm1Layout::opensWithGeneralVariablesAndFocusInCampaignName() {
    Form1Fixture form;
    // QApplication::focusWidget() is null until a window of the application is active, so the
    // focus check below depends on this wait.
    QVERIFY(QTest::qWaitForWindowActive(form.window.get()));
    QVERIFY(form.Control<QWidget>("Frame1")->isVisible());
    QVERIFY(!form.Control<QWidget>("Frame2")->isVisible());
    QVERIFY(!form.Control<QWidget>("Frame3")->isVisible());
    QCOMPARE(QApplication::focusWidget(), form.Control<QWidget>("Text1"));
    QVERIFY(form.Control<QComboBox>("Combo1")->currentText().isEmpty());
    // A QComboBox normally selects index 0 when its first item is added, so -1 has to be set by
    // the form. Empty text alone would not prove it, because an editable box can be blank while an
    // item is still current.
    QCOMPARE(form.Control<QComboBox>("Combo1")->currentIndex(), -1);
    QCOMPARE(form.Control<QComboBox>("Combo2")->currentIndex(), -1);
    QVERIFY(form.Control<QComboBox>("Combo2")->currentText().isEmpty());
}

// The order of the focus chain over every control that can take focus,
// whether or not it shows.
void TestForm1Layout::tabOrderOverAllControls() {
    Form1Fixture form;
    // Holds 19 names: the 31 controls less nine labels and three panels, which take no Tab focus.
    // Hidden controls are included because nextInFocusChain() pays no attention to visibility.
    const QStringList expected = {"Text1",  "Text4",    "Text3",    "Combo1",   "Combo2",
                                  "Text5",  "List2",    "Text2",    "List1",    "Text50",
                                  "Text51", "Command2", "Command1", "Command5", "Command3",
                                  "Command4", "Command6", "Command7", "Command8"};
    QStringList chain;
    QWidget* widget = form.Control<QWidget>("Text1");
    // The body runs before the test because the walk starts on Text1, which is also where it has
    // to stop.
    do {
        // The & binds tighter than &&, so this tests the Tab bit of the focus policy. StrongFocus
        // and WheelFocus include that bit.
        if (IsControl(widget->objectName()) && widget->focusPolicy() & Qt::TabFocus) {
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
    // Controls in the hidden panels, and the hidden Command7 and Command8, are passed over. The
    // second Text1 at the end proves that Tab wraps round.
    const QStringList expected = {"Text1",  "Text4",    "Text3",    "Text50",  "Text51",
                                  "Command1", "Command5", "Command3", "Command4", "Text1"};
    QStringList visited = {QApplication::focusWidget()->objectName()};
    // Starts at 1 because the control that already has the focus is the first entry, so ten names
    // take nine presses.
    for (int i = 1; i < expected.size(); ++i) {
        // The focus widget is asked for again at each step, since every Tab moves it and the next
        // key must go to the new one.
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
    // Compares the order as well as the texts, so a sorted list would fail: "sopcamel" stands
    // between "P51d" and "Spitfire_MkI".
    QCOMPARE(items(form.Control<QComboBox>("Combo1")),
             QStringList({"B17g", "B24j", "B25j", "Bf109e", "Bf109g", "Bf110", "C47", "Do17z2",
                          "Fw190a", "He111h", "Hurricane_I", "Ju87a", "Ju88a", "P38", "P47d",
                          "P51d", "sopcamel", "Spitfire_MkI", "Spitfire_MkIX", "Tempest", "V1"}));
    QCOMPARE(items(form.Control<QComboBox>("Combo2")), QStringList({"1", "2", "3"}));

    // Free text is taken as typed: no completion from the list, no new item.
    auto* aircraft = form.Control<QComboBox>("Combo1");
    // "B1" is the start of "B17g", so a completer left on would extend the text to that item.
    QTest::keyClicks(aircraft, "B1");
    // An editable QComboBox by default adds unknown text as a new item on Return. The count would
    // then be 22 instead of 21.
    QTest::keyClick(aircraft, Qt::Key_Return);
    QCOMPARE(aircraft->currentText(), QStringLiteral("B1"));
    QCOMPARE(aircraft->count(), 21);
}

// The inputs run width before height but the results run top before left, so take care with the
// order when adding a row.
void TestForm1Layout::centring_data() {
    QTest::addColumn<double>("screen_width");
    QTest::addColumn<double>("screen_height");
    QTest::addColumn<double>("window_width");
    QTest::addColumn<double>("window_height");
    QTest::addColumn<float>("top");
    QTest::addColumn<float>("left");
    // Top is (11520 - 5520) / 2 = 3000 and left is (15360 - 5760) / 2 = 4800.
    QTest::newRow("even sizes") << 15360.0 << 11520.0 << 5760.0 << 5520.0 << 3000.0f << 4800.0f;
    QTest::newRow("odd window keeps half a twip")
        << 15360.0 << 11520.0 << 5805.0 << 5505.0 << 3007.5f << 4777.5f;
    // Top is (9001 - 4000) / 2 = 2500.5. Integer arithmetic would lose the half.
    QTest::newRow("odd screen keeps half a twip")
        << 12001.0 << 9001.0 << 5000.0 << 4000.0 << 2500.5f << 3500.5f;
    // The result is not held at zero: (3600 - 5505) / 2 = -952.5 and (4800 - 5805) / 2 = -502.5.
    QTest::newRow("screen smaller than window overhangs both sides")
        << 4800.0 << 3600.0 << 5805.0 << 5505.0 << -952.5f << -502.5f;
}

// Tests the arithmetic alone, without a window. QCOMPARE allows floats a small relative
// difference, but at these sizes a lost half twip is far outside it.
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
    // Takes the whole screen, not the part left free by a taskbar, and frameGeometry() below
    // includes the title bar and borders. It is the outer frame that must be centred.
    const QRect screen = form.window->screen()->geometry();
    const QRect outer = form.window->frameGeometry();
    // Left plus right is twice the centre, apart from a constant that cancels, so nothing is lost
    // to halving. A difference of 2 therefore allows the centre to be one pixel off.
    QVERIFY(qAbs((outer.left() + outer.right()) - (screen.left() + screen.right())) <= 2);
    QVERIFY(qAbs((outer.top() + outer.bottom()) - (screen.top() + screen.bottom())) <= 2);
}

// The typed text is entered first and the pasted text follows it, so a row can show that what was
// already in the box survives.
void TestForm1Layout::boxKeepsFirstLine_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");
    QTest::newRow("LF") << "Text1" << "" << "first\nsecond" << "first";
    QTest::newRow("CR LF after typed text") << "Text4" << "ab" << "cd\r\nef" << "abcd";
    QTest::newRow("leading break") << "Text51" << "x" << "\nlost" << "x";
    // Text2 holds 15 characters: 12 typed, then "ab" and the CR fill it and the LF falls outside.
    // The CR left alone must still count as a line break.
    QTest::newRow("limit cuts CR LF in half") << "Text2" << "123456789012" << "ab\r\ncd"
                                              << "123456789012ab";
    QTest::newRow("limit one") << "Text3" << "" << "R\r\nB" << "R";
    // The name is that of the combo, and the test reaches the line edit inside it.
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
    // The cast is null for a combo box, whose text lives in an inner line edit. lineEdit() is null
    // for a combo that is not editable, so rows may name only text boxes and editable combos.
    if (!box) {
        box = qobject_cast<QComboBox*>(control)->lineEdit();
    }
    QTest::keyClicks(box, typed);
    // Overwrites the clipboard, which on a desktop is shared with other programs, and does not
    // restore it.
    QGuiApplication::clipboard()->setText(pasted);
    box->paste();
    QCOMPARE(box->text(), expected);
    // Text set from code takes a different path from pasted text, so it is checked separately.
    // Only the absence of line breaks is required here, not what remains.
    box->setText(pasted);
    QVERIFY(!box->text().contains(QLatin1Char('\n')));
    QVERIFY(!box->text().contains(QLatin1Char('\r')));
}

// Supplies main(), which creates the application object and runs the private slots. The moc output
// is included after it because a Q_OBJECT class defined in a .cpp file needs its generated code in
// the same file, below the class.
QTEST_MAIN(TestForm1Layout)
#include "tst_form1_layout.moc"
