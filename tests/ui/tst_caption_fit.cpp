// Every caption of both windows fits its control with the Tahoma the system
// has, in English and in every translation: the width a button, label or
// panel asks for to show its caption is no more than the width it has, and
// a label runs under no box beside it; the menu bar's titles fit on the bar.
// Run at the scales 1, 1.25, 1.5 and 2 (QT_SCALE_FACTOR), on Linux and,
// cross-built, under Wine, whose Tahoma draws wider.

#include "application_setup.h"
#include "caption_fit.h"
#include "form1_fixture.h"
#include "form2.h"
#include "language.h"
#include "window_font.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <algorithm>

using namespace kestavon;

namespace {

#ifdef Q_OS_WIN
constexpr bool kFiguresFontMissing = true;
#else
constexpr bool kFiguresFontMissing = false;
#endif

struct Caption {
    QString control;
    QString text;
    int asks_for;
    int has;
};

// A button's text, a fraction of a pixel counted whole, needs room for the
// style's margin and frame around it.
int ButtonNeeds(const QPushButton& button) {
    const QStyle* style = button.style();
    const int around = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
                       2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    return qCeil(QFontMetricsF(button.font()).horizontalAdvance(button.text())) + around;
}

// A label's width, less what a control to its right on its row covers and
// the gap of 7 pixels the window keeps before it.
int VisibleWidth(const QLabel& label) {
    int visible = label.width();
    for (const QWidget* other : label.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != &label && other->x() > label.x() && other->geometry().intersects(label.geometry())) {
            visible = std::min(visible, other->x() - label.x() - 7);
        }
    }
    return visible;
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
                             VisibleWidth(*label)});
        }
    }
    for (const QGroupBox* panel : window.findChildren<QGroupBox*>()) {
        captions.append({panel->objectName(), panel->title(),
                         panel->minimumSizeHint().width(), panel->width()});
    }
    return captions;
}

// Names every caption that does not fit, with its language.
void VerifyAllFit(const QWidget& window, int expected_captions, const QString& language) {
    const QList<Caption> captions = CaptionsOf(window);
    QCOMPARE(captions.size(), expected_captions);
    QStringList cut;
    for (const Caption& caption : captions) {
        if (caption.asks_for > caption.has) {
            cut << QStringLiteral("%1: %2 \"%3\" needs %4 pixels and has %5")
                       .arg(language, caption.control, caption.text)
                       .arg(caption.asks_for)
                       .arg(caption.has);
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

// The figures below are measured in the bundled font at the design scale.
#define SkipAwayFromTheFiguresFont()                                                          \
    do {                                                                                      \
        if (qApp->devicePixelRatio() != 1.0) QSKIP("the figures are those of the design scale"); \
        if (kFiguresFontMissing) QSKIP("the figures are those of the Tahoma of Debian's fonts-wine"); \
    } while (false)

// One row per language the program speaks.
void AddLanguageRows() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "ru", "pl", "cs", "de"}) {
        QTest::newRow(language) << QString::fromLatin1(language);
    }
}

}  // namespace

class TestCaptionFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ConfigureApplication(); }
    void cleanup() {
        UseLanguage(QStringLiteral("en"));
        QCOMPARE(LiveWindows(), QStringList());
    }

    void mainWindowCaptionsFit_data() { AddLanguageRows(); }
    void mainWindowCaptionsFit();
    void menuTitlesFitTheBar_data() { AddLanguageRows(); }
    void menuTitlesFitTheBar();
    void aboutBoxCaptionsFit_data() { AddLanguageRows(); }
    void aboutBoxCaptionsFit();
    void labelGrowsIntoTheRoomBesideIt_data();
    void labelGrowsIntoTheRoomBesideIt();
    void captionWidthsInTheBundledFont_data();
    void captionWidthsInTheBundledFont();
    void captionIsSetAsCloseAsItMustBe_data();
    void captionIsSetAsCloseAsItMustBe();
    void labelUnderItsBoxKeepsToTheGap();
    void fittingCaptionKeepsItsFont();
    void boldIsSetApartOnlyWhereItIsThickened();
};

// Eight buttons, nine labels and three panels, whichever panel is showing.
void TestCaptionFit::mainWindowCaptionsFit() {
    QFETCH(QString, language);
    UseLanguage(language);
    Form1Fixture form;
    VerifyAllFit(*form.window, 20, language);
}

// Both titles on one line of the bar, as wide as the window.
void TestCaptionFit::menuTitlesFitTheBar() {
    QFETCH(QString, language);
    UseLanguage(language);
    Form1Fixture form;
    const QMenuBar* bar = form.window->MenuBar();
    QVERIFY2(bar->sizeHint().width() <= form.window->width(),
             qPrintable(QStringLiteral("%1: the menu bar needs %2 pixels and has %3")
                            .arg(language)
                            .arg(bar->sizeHint().width())
                            .arg(form.window->width())));
}

// OK and the three labels.
void TestCaptionFit::aboutBoxCaptionsFit() {
    QFETCH(QString, language);
    UseLanguage(language);
    Form2 box;
    box.show();
    VerifyAllFit(box, 4, language);
}

// A label longer than its width grows up to 7 pixels (105 twips) before the
// box to its right, and no further; one that fits keeps its width.
void TestCaptionFit::labelGrowsIntoTheRoomBesideIt_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("box_left");
    QTest::addColumn<int>("width");  // after fitting
    // "Player Aircraft:" is 80 pixels wide in bold (see below); the label
    // starts 8 pixels from the left, 25 pixels wide.
    QTest::newRow("fits: keeps its width") << "Skill" << 96 << 25;
    QTest::newRow("grows as far as it needs") << "Player Aircraft:" << 200 << 80;
    QTest::newRow("grows up to the gap") << "Player Aircraft:" << 90 << 75;
    QTest::newRow("no room: keeps its width") << "Player Aircraft:" << 30 << 25;
}

void TestCaptionFit::labelGrowsIntoTheRoomBesideIt() {
    SkipAwayFromTheFiguresFont();
    QFETCH(QString, caption);
    QFETCH(int, box_left);
    QFETCH(int, width);
    QWidget panel;
    panel.resize(400, 100);
    auto* label = new QLabel(caption, &panel);
    label->setFont(WindowFont(true));
    label->setGeometry(8, 24, 25, 17);
    auto* box = new QWidget(&panel);
    box->setGeometry(box_left, 24, 100, 19);
    FitCaptions(panel);
    QCOMPARE(label->width(), width);
}

// The figures below are measured in the Tahoma that Debian's fonts-wine
// ships, the one the program falls back on where the system has none, drawn
// from its outlines (bold thickened, its letters set apart by as much), at
// 8.25 points and the design scale: the widths of captions in pixels, a
// fraction counted whole, with the letters at the font's own spacing and
// set closer by a quarter pixel each step. Windows' own Tahoma draws other
// widths.
void TestCaptionFit::captionWidthsInTheBundledFont_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QList<int>>("widths");  // at 0, -0.25, -0.5, -0.75 and -1 pixel
    QTest::newRow("regular") << "Show Campaign Missions" << false << QList<int>{122, 117, 111, 106, 100};
    QTest::newRow("bold") << "Generate Campaign" << true << QList<int>{104, 100, 95, 91, 87};
    QTest::newRow("bold label") << "Player Aircraft:" << true << QList<int>{80, 76, 72, 68, 64};
}

void TestCaptionFit::captionWidthsInTheBundledFont() {
    SkipAwayFromTheFiguresFont();
    QFETCH(QString, caption);
    QFETCH(bool, bold);
    QFETCH(QList<int>, widths);
    QList<int> measured;
    for (int step = 0; step <= 4; ++step) {
        QFont font = WindowFont(bold);
        font.setLetterSpacing(QFont::AbsoluteSpacing, font.letterSpacing() - 0.25 * step);
        measured << qCeil(QFontMetricsF(font).horizontalAdvance(caption));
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
    QTest::newRow("button that just fits") << missions << true << false << 132 << 0.0;
    QTest::newRow("button a pixel short") << missions << true << false << 131 << -0.25;
    QTest::newRow("first step just enough") << missions << true << false << 127 << -0.25;
    QTest::newRow("second step") << missions << true << false << 126 << -0.5;
    QTest::newRow("third step") << missions << true << false << 120 << -0.75;
    QTest::newRow("fourth step") << missions << true << false << 115 << -1.0;
    QTest::newRow("fourth step just enough") << missions << true << false << 110 << -1.0;
    QTest::newRow("hopeless: a pixel closer at most") << missions << true << false << 40 << -1.0;
    const QString generate = QStringLiteral("Generate Campaign");
    QTest::newRow("bold button that fits") << generate << true << true << 114 << 0.0;
    QTest::newRow("bold button a pixel short") << generate << true << true << 113 << -0.25;
    QTest::newRow("bold button, third step") << generate << true << true << 104 << -0.75;
    const QString aircraft = QStringLiteral("Player Aircraft:");
    QTest::newRow("label that fits") << aircraft << false << true << 80 << 0.0;
    QTest::newRow("label a pixel short") << aircraft << false << true << 79 << -0.25;
    QTest::newRow("label, third step") << aircraft << false << true << 70 << -0.75;
}

void TestCaptionFit::captionIsSetAsCloseAsItMustBe() {
    SkipAwayFromTheFiguresFont();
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
    // A box beside it, at the gap of 7 pixels the window keeps, so that a
    // label cannot grow.
    (new QWidget(&window))->setGeometry(width + 7, 0, 50, 25);
    FitCaptions(window);
    const QFont font = control->font();
    QCOMPARE(font.letterSpacing() - WindowFont(bold).letterSpacing(), spacing);
    if (spacing != 0.0) {
        QCOMPARE(font.letterSpacingType(), QFont::AbsoluteSpacing);
    }
    QCOMPARE(font.pointSizeF(), 8.25);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.family(), QStringLiteral("Tahoma"));
}

// "Your Name:" reaches under its box, 64 pixels from its left: its caption
// has 57 of them, up to the gap. A label 89 wide, its box 79 from its left:
// "Player Aircraft:" (80 in bold) has 72 and is set half a pixel closer,
// the label keeping its width.
void TestCaptionFit::labelUnderItsBoxKeepsToTheGap() {
    SkipAwayFromTheFiguresFont();
    QWidget panel;
    panel.resize(400, 100);
    auto* label = new QLabel(QStringLiteral("Player Aircraft:"), &panel);
    label->setFont(WindowFont(true));
    label->setGeometry(8, 24, 89, 17);
    (new QWidget(&panel))->setGeometry(8 + 79, 24, 100, 19);
    FitCaptions(panel);
    QCOMPARE(label->width(), 89);
    QCOMPARE(label->font().letterSpacing() - WindowFont(true).letterSpacing(), -0.5);
}

void TestCaptionFit::fittingCaptionKeepsItsFont() {
    QWidget window;
    auto* label = new QLabel(QStringLiteral("Skill:"), &window);
    label->setFont(WindowFont(true));
    label->setGeometry(0, 0, label->sizeHint().width(), 17);
    FitCaptions(window);
    QCOMPARE(label->font(), WindowFont(true));
}

// Windows draws Tahoma's own bold face, at its own advances; the stand-in
// elsewhere has only its regular outlines, thickened for bold by a
// twenty-fourth of the font's 11 pixels, and its bold letters are set that
// much further apart. Regular text is never set apart.
void TestCaptionFit::boldIsSetApartOnlyWhereItIsThickened() {
#ifdef Q_OS_WIN
    const qreal thickening = 0;
#else
    const qreal thickening = 11.0 / 24;
#endif
    // The font keeps its spacing in 64ths of a pixel.
    QVERIFY2(qAbs(WindowFont(true).letterSpacing() - thickening) <= 1.0 / 64,
             qPrintable(QString::number(WindowFont(true).letterSpacing())));
    QCOMPARE(WindowFont(false).letterSpacing(), 0.0);
}

QTEST_MAIN(TestCaptionFit)
#include "tst_caption_fit.moc"
