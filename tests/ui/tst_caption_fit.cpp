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
    void tooLongCaptionIsSetCloser();
    void hopelessCaptionStopsAtAPixel();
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

void TestCaptionFit::tooLongCaptionIsSetCloser() {
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("Show Campaign Missions"), &window);
    button->setFont(WindowFont(false));
    button->setGeometry(0, 0, ButtonNeeds(*button) - 10, 25);
    FitCaptions(window);
    QVERIFY(ButtonNeeds(*button) <= button->width());
    QCOMPARE(button->font().letterSpacingType(), QFont::AbsoluteSpacing);
    QVERIFY(button->font().letterSpacing() < 0);
    QVERIFY(button->font().letterSpacing() >= -1.0);
    QCOMPARE(button->font().pointSizeF(), 8.25);
    QCOMPARE(button->font().family(), QStringLiteral("Tahoma"));
}

// However tight the button, the letters come no closer than a pixel.
void TestCaptionFit::hopelessCaptionStopsAtAPixel() {
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("Show Campaign Missions"), &window);
    button->setFont(WindowFont(false));
    button->setGeometry(0, 0, 40, 25);
    FitCaptions(window);
    QCOMPARE(button->font().letterSpacing(), -1.0);
    QCOMPARE(button->font().pointSizeF(), 8.25);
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
