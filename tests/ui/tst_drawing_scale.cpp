// What the windows draw at the scale the test runs at: CTest runs it at the
// design scale and with QT_SCALE_FACTOR 1.25 (120 dpi), 1.5 and 2. Bold text
// is drawn bolder than regular text, and the line under the menu bar runs
// whole under the menu titles.

#include "application_setup.h"
#include "form1_fixture.h"
#include "window_font.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPalette>
#include <QRect>
#include <QTest>

using namespace kestavon;

namespace {

double ScaleOfThisRun() {
    return qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
}

// The darkness of everything drawn, in black pixels' worth.
double Ink(const QImage& image) {
    double ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ink += 255 - qGray(image.pixel(x, y));
        }
    }
    return ink / 255;
}

QImage Drawn(const QString& text, bool bold) {
    QLabel label(text);
    label.setFont(WindowFont(bold));
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(palette);
    label.setAutoFillBackground(true);
    label.resize(300, 20);
    return label.grab().toImage();
}

}  // namespace

class TestDrawingScale : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ConfigureApplication(); }
    void cleanup() { QCOMPARE(LiveWindows(), QStringList()); }

    void boldIsBolder_data();
    void boldIsBolder();
    void menuBarLineIsWhole();
    void menuBarGroundIsTheButtonColour();
};

void TestDrawingScale::boldIsBolder_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("panel caption") << "General Variables";
    QTest::newRow("list item") << "Bf109g";
    QTest::newRow("about box") << "Kestavon 2000";
}

// Regular and bold text of the same letters; drawn regular where bold is due,
// the two carry the same ink.
void TestDrawingScale::boldIsBolder() {
    QFETCH(QString, text);
    const QImage regular = Drawn(text, false);
    const QImage bold = Drawn(text, true);
    QCOMPARE(regular.devicePixelRatio(), ScaleOfThisRun());
    const double ratio = Ink(bold) / Ink(regular);
    QVERIFY2(ratio > 1.15, qPrintable(QStringLiteral("bold has %1 times the ink").arg(ratio)));
}

// Every device pixel column of the menu bar, up to its last pixel, carries
// the dark line in its bottom rows, under the titles as beside them.
void TestDrawingScale::menuBarLineIsWhole() {
    Form1Fixture form;
    QVERIFY(QTest::qWaitForWindowExposed(form.window.get()));
    QMenuBar* bar = form.window->MenuBar();
    const QImage image = bar->grab().toImage();
    QCOMPARE(image.devicePixelRatio(), ScaleOfThisRun());
    const QRgb dark = bar->palette().color(QPalette::Dark).rgb();
    const int line_rows = qCeil(ScaleOfThisRun()) + 1;
    const int columns = qFloor((bar->width() - 1) * ScaleOfThisRun());
    for (int x = 0; x < columns; ++x) {
        bool on_line = false;
        for (int y = image.height() - line_rows; y < image.height(); ++y) {
            on_line = on_line || image.pixel(x, y) == dark;
        }
        QVERIFY2(on_line, qPrintable(QStringLiteral("no line at column %1 of %2")
                                         .arg(x)
                                         .arg(columns)));
    }
}

// Beside the last title and above the line, the menu bar shows the ground
// the Windows style gives a main window's menu bar: the button colour, not
// the window's own.
void TestDrawingScale::menuBarGroundIsTheButtonColour() {
    Form1Fixture form;
    QVERIFY(QTest::qWaitForWindowExposed(form.window.get()));
    QMenuBar* bar = form.window->MenuBar();
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Button, QColor(200, 100, 50));
    bar->setPalette(palette);
    const QImage image = bar->grab().toImage();
    const QRect last_title = bar->actionGeometry(bar->actions().constLast());
    const int left = qCeil((last_title.right() + 2) * ScaleOfThisRun());
    const int bottom = image.height() - qCeil(ScaleOfThisRun()) - 2;
    QVERIFY(left < image.width() && bottom > 0);
    for (int y = 0; y < bottom; ++y) {
        for (int x = left; x < image.width(); ++x) {
            QVERIFY2(image.pixel(x, y) == QColor(200, 100, 50).rgb(),
                     qPrintable(QStringLiteral("not the button colour at %1, %2").arg(x).arg(y)));
        }
    }
}

QTEST_MAIN(TestDrawingScale)
#include "tst_drawing_scale.moc"
