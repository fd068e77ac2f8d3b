// What the windows draw at the scale the test runs at: CTest runs it at the
// design scale and with QT_SCALE_FACTOR 1.25 (120 dpi), 1.5 and 2. Every
// letter a player reads or types is drawn whole inside its line, accents
// over capitals included, and a mark leaves its letter as it is; bold text is
// drawn bolder than regular text, every letter of it; and the line under the
// menu bar runs whole under the menu titles.

#include "application_setup.h"
#include "form1_fixture.h"
#include "window_font.h"

#include <QColor>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include <optional>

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

// Every text of the windows and boxes in every language (each line of the
// catalogues' sources and translations), and names players type, in the
// letters of the languages the program speaks.
QStringList PlayerTexts() {
    QStringList texts = {
        QStringLiteral("Wrzesie\u0144 1939 \u2013 \u0141\u00f3d\u017a"),
        QStringLiteral("Stanis\u0142aw \u017b\u00f3\u0142kiewski"),
        QStringLiteral("\u0158eho\u0159, Ji\u0159\u00ed \u0160\u0165astn\u00fd"),
        QStringLiteral("\u00dader nad \u00dast\u00edm \u2013 \u0158\u00cd\u0160E"),
        QStringLiteral("\u00c4nderungen \u00dcberfall \u00d6sel Stra\u00dfe"),
        QStringLiteral("\u0419\u043e\u0448\u043a\u0430\u0440-\u041e\u043b\u0430 \u0401\u043b\u043a\u0438\u043d"),
    };
    for (const char* language : {"ru", "pl", "cs", "de"}) {
        QFile file(QStringLiteral(KESTAVON_TRANSLATIONS "/kestavon_%1.ts").arg(QLatin1String(language)));
        if (!file.open(QIODevice::ReadOnly)) {
            qFatal("cannot read %s", qPrintable(file.fileName()));
        }
        QXmlStreamReader reader(&file);
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement &&
                (reader.name() == QLatin1String("source") ||
                 reader.name() == QLatin1String("translation"))) {
                texts += reader.readElementText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            }
        }
    }
    texts.removeDuplicates();
    return texts;
}

// `text` drawn in `font` as a control draws a line, its baseline the font's
// ascent below the top of the line, in a frame of `kMargin` pixels on every
// side; at the scale of the run, in device pixels.
constexpr int kMargin = 4;

QImage Line(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    const double scale = ScaleOfThisRun();
    QImage image(qCeil((metrics.horizontalAdvance(text) + 2 * kMargin) * scale),
                 qCeil((metrics.height() + 2 * kMargin) * scale), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(kMargin, kMargin + metrics.ascent(), text);
    return image;
}

// The device pixels at least half inked, which a player sees as the
// letters' strokes, as a rectangle; nothing when there are none. The paler
// edge that smoothing gives a stroke may reach a pixel further.
std::optional<QRect> InkOf(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(row[x]) < 128) ink |= QRect(x, y, 1, 1);
        }
    }
    if (ink.isNull()) return std::nullopt;
    return ink;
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
    void lettersStayInsideTheirLine_data();
    void lettersStayInsideTheirLine();
    void everyBoldLetterIsBold();
    void marksLeaveTheirLetterAsItIs();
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

void TestDrawingScale::lettersStayInsideTheirLine_data() {
    QTest::addColumn<bool>("bold");
    QTest::newRow("regular") << false;
    QTest::newRow("bold") << true;
}

// A control gives a line of text the font's height from its top, its
// baseline at the font's ascent; what is drawn above or below is cut off by
// the control's edge or runs into the line above. Names each line whose ink
// leaves it, with the rows it needs.
void TestDrawingScale::lettersStayInsideTheirLine() {
    QFETCH(bool, bold);
    const QFont font = WindowFont(bold);
    const QFontMetrics metrics(font);
    const double scale = ScaleOfThisRun();
    const int top = qFloor(kMargin * scale);
    // The line's bottom, the font's own descent below the baseline: the
    // height of a line is counted in whole pixels, which may leave a
    // descender's last fraction of a pixel below it, in the gap the next
    // line keeps.
    const int bottom = qCeil((kMargin + metrics.ascent() + QFontMetricsF(font).descent()) * scale);
    QStringList cut;
    for (const QString& text : PlayerTexts()) {
        // Above the line nothing may stand; below it the letters' descenders
        // end, while signs such as "|" and "[" reach lower by design.
        QString letters = text;
        for (QChar& c : letters) {
            if (!c.isLetterOrNumber()) c = QLatin1Char(' ');
        }
        const std::optional<QRect> ink = InkOf(Line(text, font));
        const std::optional<QRect> letter_ink = InkOf(Line(letters, font));
        const int ink_top = ink ? ink->top() : top;
        const int letters_bottom = letter_ink ? letter_ink->bottom() : top;
        if (ink_top < top || letters_bottom >= bottom) {
            cut << QStringLiteral("\"%1\": inked from device row %2 to %3 of a line from 0 to %4")
                       .arg(text)
                       .arg(ink_top - top)
                       .arg(letters_bottom - top)
                       .arg(bottom - 1 - top);
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

// Each letter of every language on its own, bold and regular: a letter drawn
// at regular weight inside a bold word carries no more ink than regular.
void TestDrawingScale::everyBoldLetterIsBold() {
    QSet<QChar> letters;
    for (const QString& text : PlayerTexts()) {
        for (const QChar letter : text) {
            if (letter.isLetter()) letters.insert(letter);
        }
    }
    QVERIFY(letters.size() > 100);
    QStringList thin;
    for (const QChar letter : std::as_const(letters)) {
        const double ratio = Ink(Line(letter, WindowFont(true))) / Ink(Line(letter, WindowFont(false)));
        if (!(ratio > 1.15)) {
            thin << QStringLiteral("%1 (%2 times the ink)").arg(letter).arg(ratio);
        }
    }
    QVERIFY2(thin.isEmpty(), qPrintable(QStringLiteral("not bold: ") + thin.join(QStringLiteral(", "))));
}

// A mark over a letter ("\u0159", "\u00ed", "\u00da", "\u0451") leaves the letter
// under it as it is: from a pixel below the top of the small letters (of
// the capitals, for a capital) down, the marked letter's strokes begin and
// end where the plain letter's do, so that "\u0159i" reads as "ri" with a
// caron, never as "\u0148". The small "\u010f", "\u0165" and "\u013e" are left
// out: their caron is an apostrophe beside the letter.
void TestDrawingScale::marksLeaveTheirLetterAsItIs() {
    QSet<QChar> marked;
    for (const QString& text : PlayerTexts()) {
        for (const QChar letter : text) {
            const QString parts = letter.decomposition();
            if (letter.isLetter() && parts.size() == 2 && parts[0].isLetter() &&
                parts[1].combiningClass() == 230 &&
                !QStringLiteral("\u010f\u0165\u013e").contains(letter)) {
                marked.insert(letter);
            }
        }
    }
    QVERIFY(marked.size() > 20);
    const double scale = ScaleOfThisRun();
    QStringList changed;
    for (bool bold : {false, true}) {
        const QFont font = WindowFont(bold);
        const QFontMetricsF metrics(font);
        for (const QChar letter : std::as_const(marked)) {
            const QChar plain = letter.decomposition()[0];
            const double body = letter.isUpper() ? metrics.capHeight() : metrics.xHeight();
            const int from = qCeil((kMargin + QFontMetrics(font).ascent() - body + 1) * scale);
            // The ink from there down, of the letter with and without its mark.
            const auto body_ink = [&](QChar shown) {
                const QImage line = Line(QString(shown), font);
                return InkOf(line.copy(0, from, line.width(), line.height() - from));
            };
            const std::optional<QRect> with_mark = body_ink(letter);
            const std::optional<QRect> without = body_ink(plain);
            if (!with_mark || !without || with_mark->left() != without->left() ||
                with_mark->right() != without->right()) {
                changed << QStringLiteral("%1 against %2%3").arg(letter, plain,
                                                                 bold ? QStringLiteral(" in bold") : QString());
            }
        }
    }
    QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("letters changed by their mark: ") +
                                           changed.join(QStringLiteral(", "))));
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
