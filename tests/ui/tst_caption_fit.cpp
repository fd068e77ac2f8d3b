// Every caption of both windows fits its control with the Tahoma the system
// has: the width a button, label or panel asks for to show its caption is no
// more than the width it has. Run on Linux and, cross-built, under Wine,
// whose Tahoma draws wider.

#include "application_setup.h"
#include "caption_fit.h"
#include "form1_fixture.h"
#include "form2.h"
#include "window_font.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>

using namespace kestavon;

namespace {

struct Caption {
    QString control;
    QString text;
    int asks_for;
    int has;
};

// A button's text needs room for the style's margin and frame around it.
int ButtonNeeds(const QPushButton& button) {
    const QStyle* style = button.style();
    const int around = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
                       2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    return QFontMetrics(button.font()).horizontalAdvance(button.text()) + around;
}

QList<Caption> CaptionsOf(const QWidget& window) {
    QList<Caption> captions;
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        captions.append({button->objectName(), button->text(), ButtonNeeds(*button),
                         button->width()});
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            captions.append({label->objectName(), label->text(), label->sizeHint().width(),
                             label->width()});
        }
    }
    for (const QGroupBox* panel : window.findChildren<QGroupBox*>()) {
        captions.append({panel->objectName(), panel->title(),
                         panel->minimumSizeHint().width(), panel->width()});
    }
    return captions;
}

void VerifyAllFit(const QWidget& window, int expected_captions) {
    const QList<Caption> captions = CaptionsOf(window);
    QCOMPARE(captions.size(), expected_captions);
    for (const Caption& caption : captions) {
        QVERIFY2(caption.asks_for <= caption.has,
                 qPrintable(QStringLiteral("%1 \"%2\" needs %3 pixels and has %4")
                                .arg(caption.control, caption.text)
                                .arg(caption.asks_for)
                                .arg(caption.has)));
    }
}

}  // namespace

class TestCaptionFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ConfigureApplication(); }
    void cleanup() { QCOMPARE(LiveWindows(), QStringList()); }

    void mainWindowCaptionsFit();
    void aboutBoxCaptionsFit();
    void captionWidthsInTheBundledFont_data();
    void captionWidthsInTheBundledFont();
    void captionIsSetAsCloseAsItMustBe_data();
    void captionIsSetAsCloseAsItMustBe();
    void fittingCaptionKeepsItsFont();
};

// Eight buttons, nine labels and three panels, whichever panel is showing.
void TestCaptionFit::mainWindowCaptionsFit() {
    Form1Fixture form;
    VerifyAllFit(*form.window, 20);
}

// OK and the three labels.
void TestCaptionFit::aboutBoxCaptionsFit() {
    Form2 box;
    box.show();
    VerifyAllFit(box, 4);
}

// The figures below are measured in the Tahoma that Debian's fonts-wine
// ships, the one the program falls back on where the system has none, at
// 8.25 points and the design scale: the widths of captions in pixels, with
// the letters at their own spacing and set closer by a quarter pixel each
// step. Windows' own Tahoma draws other widths.
void TestCaptionFit::captionWidthsInTheBundledFont_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QList<int>>("widths");  // at 0, -0.25, -0.5, -0.75 and -1 pixel
    QTest::newRow("regular") << "Show Campaign Missions" << false << QList<int>{118, 113, 107, 102, 96};
    QTest::newRow("bold") << "Generate Campaign" << true << QList<int>{111, 107, 103, 98, 94};
    QTest::newRow("bold label") << "Player Aircraft:" << true << QList<int>{88, 84, 80, 76, 72};
}

void TestCaptionFit::captionWidthsInTheBundledFont() {
#ifdef Q_OS_WIN
    QSKIP("the figures are those of the Tahoma of Debian's fonts-wine");
#endif
    QFETCH(QString, caption);
    QFETCH(bool, bold);
    QFETCH(QList<int>, widths);
    QList<int> measured;
    for (int step = 0; step <= 4; ++step) {
        QFont font = WindowFont(bold);
        font.setLetterSpacing(QFont::AbsoluteSpacing, -0.25 * step);
        measured << QFontMetrics(font).horizontalAdvance(caption);
    }
    QCOMPARE(measured, widths);
}

// A button needs its caption's width and 10 pixels more in the window's
// style (a margin of 6 and a frame of 2 on either side); a label needs its
// caption's width. From the widths above, how close the letters come in a
// control of a given width: the first step at which the caption fits, and
// never closer than a pixel.
void TestCaptionFit::captionIsSetAsCloseAsItMustBe_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("is_button");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("spacing");
    const QString missions = QStringLiteral("Show Campaign Missions");
    QTest::newRow("button that just fits") << missions << true << false << 128 << 0.0;
    QTest::newRow("button a pixel short") << missions << true << false << 127 << -0.25;
    QTest::newRow("first step just enough") << missions << true << false << 123 << -0.25;
    QTest::newRow("second step") << missions << true << false << 122 << -0.5;
    QTest::newRow("third step") << missions << true << false << 112 << -0.75;
    QTest::newRow("fourth step") << missions << true << false << 111 << -1.0;
    QTest::newRow("fourth step just enough") << missions << true << false << 106 << -1.0;
    QTest::newRow("hopeless: a pixel closer at most") << missions << true << false << 40 << -1.0;
    const QString generate = QStringLiteral("Generate Campaign");
    QTest::newRow("bold button that fits") << generate << true << true << 121 << 0.0;
    QTest::newRow("bold button a pixel short") << generate << true << true << 120 << -0.25;
    QTest::newRow("bold button, third step") << generate << true << true << 112 << -0.75;
    const QString aircraft = QStringLiteral("Player Aircraft:");
    QTest::newRow("label that fits") << aircraft << false << true << 88 << 0.0;
    QTest::newRow("label a pixel short") << aircraft << false << true << 87 << -0.25;
    QTest::newRow("label, third step") << aircraft << false << true << 79 << -0.75;
}

void TestCaptionFit::captionIsSetAsCloseAsItMustBe() {
#ifdef Q_OS_WIN
    QSKIP("the figures are those of the Tahoma of Debian's fonts-wine");
#endif
    QFETCH(QString, caption);
    QFETCH(bool, is_button);
    QFETCH(bool, bold);
    QFETCH(int, width);
    QFETCH(double, spacing);
    QWidget window;
    QWidget* control = is_button ? static_cast<QWidget*>(new QPushButton(caption, &window))
                                 : static_cast<QWidget*>(new QLabel(caption, &window));
    control->setFont(WindowFont(bold));
    control->setGeometry(0, 0, width, 25);
    FitCaptions(window);
    const QFont font = control->font();
    QCOMPARE(font.letterSpacing(), spacing);
    if (spacing != 0.0) {
        QCOMPARE(font.letterSpacingType(), QFont::AbsoluteSpacing);
    }
    QCOMPARE(font.pointSizeF(), 8.25);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.family(), QStringLiteral("Tahoma"));
}

void TestCaptionFit::fittingCaptionKeepsItsFont() {
    QWidget window;
    auto* label = new QLabel(QStringLiteral("Skill:"), &window);
    label->setFont(WindowFont(true));
    label->setGeometry(0, 0, label->sizeHint().width(), 17);
    FitCaptions(window);
    QCOMPARE(label->font().pointSizeF(), 8.25);
    QCOMPARE(label->font().letterSpacing(), 0.0);
    QVERIFY(label->font().bold());
}

QTEST_MAIN(TestCaptionFit)
#include "tst_caption_fit.moc"
