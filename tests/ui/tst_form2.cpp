// The about box: its window, its controls and their texts, the centring at
// every load, the focus on OK, and OK as the only way it closes.

#include "application_icon.h"
#include "application_setup.h"
#include "form2.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using kestavon::Form2;

namespace {

constexpr int kTwipsPerPixel = 15;

enum class Kind { Image, Label, Button };

struct Expected {
    const char* name;
    Kind kind;
    const char* caption;  // nullptr: the image, or a label filled when the box loads
    int left;             // twips, from the client area's top-left corner
    int top;
    int width;
    int height;
    bool bold;
};

// The about box's controls with the figures they must have; the copyright
// line Label3 stands below the version, at 840, 600.
const Expected kControls[] = {
    // name      kind          caption          left  top   width height bold
    {"Image1",   Kind::Image,  nullptr,          120,  120,  540,  540, false},
    {"Label1",   Kind::Label,  "Kestavon 2000",  840,  120, 3135,  255, true},
    {"Label2",   Kind::Label,  nullptr,          840,  360, 3135,  255, false},
    {"Label3",   Kind::Label,  nullptr,          840,  600, 3135,  255, false},
    {"Command1", Kind::Button, "OK",            1560, 1320, 1095,  375, false},
};

template <typename Widget = QWidget>
Widget* Control(const Form2& box, const char* name) {
    auto* control = box.findChild<Widget*>(QString::fromLatin1(name));
    if (!control) {
        qFatal("the about box has no control %s", name);
    }
    return control;
}

// A box that is gone once the test ends, however the test ends; OK deletes
// the box itself, which the guarded pointer notices.
struct OpenBox {
    QPointer<Form2> box{new Form2};
    ~OpenBox() { delete box.data(); }
};

// Premultiplied, so that clear pixels compare equal whatever colour they
// were stored with.
QImage Pixels(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage Pixels(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The outer frame's offset from the position that centres it on its screen.
QPoint OffCentre(const QWidget& window) {
    const QRect screen = window.screen()->geometry();
    const QRect outer = window.frameGeometry();
    return outer.center() - screen.center();
}

}  // namespace

Q_DECLARE_METATYPE(const Expected*)

class TestForm2 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void window();
    void texts_data();
    void texts();
    void controls_data();
    void controls();
    void image();
    void focusOnOk();
    void centredAtEveryLoad();
    void okClosesAndDeletes();
    void keysOnOk_data();
    void keysOnOk();
    void closeRequestFromOutsideIsRefused();
};

void TestForm2::initTestCase() {
    kestavon::ConfigureApplication();
    QVERIFY2(QFontInfo(QApplication::font()).family() == QLatin1String("Tahoma"),
             "Tahoma or its stand-in from fonts-wine is needed");
}

// No test leaves a box behind, open or hidden.
void TestForm2::cleanup() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestForm2::window() {
    const OpenBox open;
    const Form2& box = *open.box;

    QVERIFY(box.isWindow());
    QCOMPARE(box.parentWidget(), nullptr);
    QCOMPARE(box.windowTitle(), QStringLiteral("About Kestavon..."));
    // A title bar with no buttons at all: no system menu, close, minimise or
    // maximise button.
    QCOMPARE(box.windowFlags(), Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QVERIFY(box.testAttribute(Qt::WA_DeleteOnClose));

    // Fixed single border: the client area is 4230 x 1845 twips and cannot
    // be resized.
    const QSize client(4230 / kTwipsPerPixel, 1845 / kTwipsPerPixel);
    QCOMPARE(box.size(), client);
    QCOMPARE(box.minimumSize(), client);
    QCOMPARE(box.maximumSize(), client);

    QCOMPARE(QFontInfo(box.font()).family(), QStringLiteral("Tahoma"));
    QCOMPARE(box.font().pointSizeF(), 8.25);
    QVERIFY(!box.font().bold());
}

void TestForm2::texts_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::newRow("product") << "Label1" << "Kestavon 2000";
    QTest::newRow("version") << "Label2" << "Version 3.0";
    QTest::newRow("copyright") << "Label3" << QStringLiteral("Copyright \u00a9 2000 Quennard");
}

void TestForm2::texts() {
    QFETCH(QString, control);
    QFETCH(QString, text);
    const OpenBox open;
    const auto* label = Control<QLabel>(*open.box, control.toLatin1().constData());
    QCOMPARE(label->text(), text);
}

void TestForm2::controls_data() {
    QTest::addColumn<const Expected*>("row");
    for (const Expected& row : kControls) {
        QTest::newRow(row.name) << &row;
    }
}

// Place, size, font and focus of every control, and that its text fits it in
// the font the program uses.
void TestForm2::controls() {
    QFETCH(const Expected*, row);
    const OpenBox open;
    const auto* control = Control(*open.box, row->name);

    for (const int figure : {row->left, row->top, row->width, row->height}) {
        QCOMPARE(figure % kTwipsPerPixel, 0);
    }
    QCOMPARE(control->parentWidget(), open.box.data());
    QCOMPARE(control->geometry(),
             QRect(row->left / kTwipsPerPixel, row->top / kTwipsPerPixel,
                   row->width / kTwipsPerPixel, row->height / kTwipsPerPixel));
    QVERIFY(open.box->rect().contains(control->geometry()));

    QCOMPARE(QFontInfo(control->font()).family(), QStringLiteral("Tahoma"));
    QCOMPARE(control->font().pointSizeF(), 8.25);
    QCOMPARE(control->font().bold(), row->bold);

    const bool is_button = row->kind == Kind::Button;
    QCOMPARE(control->focusPolicy() != Qt::NoFocus, is_button);

    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (row->kind == Kind::Label) {
            QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
            QCOMPARE(label->frameShape(), QFrame::NoFrame);
            QVERIFY(!label->wordWrap());
        }
        text = label->text();
    } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
        text = button->text();
    }
    if (row->caption) {
        QCOMPARE(text, QString::fromUtf8(row->caption));
    }
    QVERIFY2(QFontMetrics(control->font()).horizontalAdvance(text) <=
                 control->contentsRect().width(),
             qPrintable(text));
}

// The picture is the program's icon at the desktop's standard size, inside a
// single-line border; the window carries the same icon.
void TestForm2::image() {
    const OpenBox open;
    const auto* image = Control<QLabel>(*open.box, "Image1");

    QCOMPARE(image->frameShape(), QFrame::Box);
    QCOMPARE(image->frameShadow(), QFrame::Plain);
    QCOMPARE(image->lineWidth(), 1);
    QCOMPARE(image->alignment(), Qt::AlignCenter);

    const QPixmap picture = image->pixmap();
    QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(32, 32));
    QCOMPARE(Pixels(picture), Pixels(kestavon::ApplicationIconImage(32)));

    const QIcon icon = open.box->windowIcon();
    for (const int size : {16, 32, 48}) {
        QCOMPARE(Pixels(icon.pixmap(QSize(size, size), 1.0)),
                 Pixels(kestavon::ApplicationIconImage(size)));
    }
}

void TestForm2::focusOnOk() {
    const OpenBox open;
    open.box->show();
    QVERIFY(QTest::qWaitForWindowActive(open.box));
    QCOMPARE(QApplication::focusWidget(), Control(*open.box, "Command1"));
}

// Load centres the box whenever it is built: a box the user moved is gone
// after OK, and the next one stands in the middle again with the same texts.
void TestForm2::centredAtEveryLoad() {
    QString first_version;
    {
        const OpenBox open;
        open.box->show();
        QVERIFY(QTest::qWaitForWindowExposed(open.box));
        QTRY_VERIFY(OffCentre(*open.box).manhattanLength() <= 1);
        first_version = Control<QLabel>(*open.box, "Label2")->text();
        open.box->move(open.box->pos() + QPoint(120, 75));
        QTRY_VERIFY(OffCentre(*open.box).manhattanLength() > 100);
        QTest::mouseClick(Control(*open.box, "Command1"), Qt::LeftButton);
        QTRY_VERIFY(open.box.isNull());
    }

    const OpenBox again;
    again.box->show();
    QVERIFY(QTest::qWaitForWindowExposed(again.box));
    QTRY_VERIFY(OffCentre(*again.box).manhattanLength() <= 1);
    QCOMPARE(Control<QLabel>(*again.box, "Label2")->text(), first_version);
}

void TestForm2::okClosesAndDeletes() {
    const OpenBox open;
    open.box->show();
    QVERIFY(QTest::qWaitForWindowExposed(open.box));
    QSignalSpy destroyed(open.box.data(), &QObject::destroyed);

    QTest::mouseClick(Control(*open.box, "Command1"), Qt::LeftButton);

    QVERIFY(!open.box->isVisible());
    QTRY_COMPARE(destroyed.count(), 1);
    QVERIFY(open.box.isNull());
}

// OK, which has the focus, takes a click's keys as on Windows: the space bar,
// Return and Enter close the box. Escape does not: OK is not the cancel
// button, and the box has no other way out.
void TestForm2::keysOnOk_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    QTest::newRow("Return") << int(Qt::Key_Return) << true;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << true;
}

void TestForm2::keysOnOk() {
    QFETCH(int, key);
    QFETCH(bool, closes);
    const OpenBox open;
    open.box->show();
    QVERIFY(QTest::qWaitForWindowActive(open.box));
    auto* ok = Control<QPushButton>(*open.box, "Command1");
    QSignalSpy clicked(ok, &QPushButton::clicked);

    QTest::keyClick(ok, static_cast<Qt::Key>(key));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(clicked.count(), closes ? 1 : 0);
    QCOMPARE(open.box.isNull(), closes);
}

// A window manager may draw a close button on the title bar anyway (Wine's
// does) and Alt+F4 asks any window to close: the box stays open.
void TestForm2::closeRequestFromOutsideIsRefused() {
    const OpenBox open;
    open.box->show();
    QVERIFY(QTest::qWaitForWindowExposed(open.box));

    QVERIFY(!open.box->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(!open.box.isNull());
    QVERIFY(open.box->isVisible());
}

QTEST_MAIN(TestForm2)
#include "tst_form2.moc"
