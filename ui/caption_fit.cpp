#include "caption_fit.h"

#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QWidget>

namespace kestavon {

namespace {

// In pixels; closer than a pixel, letters would run into each other.
constexpr double kSpacingStep = 0.25;
constexpr int kMostSteps = 4;

bool HasCaption(const QWidget& control) {
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        return !button->text().isEmpty();
    }
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return !label->text().isEmpty();
    }
    if (const auto* panel = qobject_cast<const QGroupBox*>(&control)) {
        return !panel->title().isEmpty();
    }
    return false;
}

// The width a button needs to show its caption whole: the text and the
// style's margin and frame around it.
int ButtonCaptionWidth(const QPushButton& button) {
    const QStyle* style = button.style();
    return QFontMetrics(button.font()).horizontalAdvance(button.text()) +
           style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
           2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
}

// A caption fits when the text with the style's margins around it is no
// wider than its control. A button's own size hint would not do: it never
// asks for less than the style's smallest button, however short the text.
bool Fits(const QWidget& control) {
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        return ButtonCaptionWidth(*button) <= button->width();
    }
    if (qobject_cast<const QGroupBox*>(&control)) {
        return control.minimumSizeHint().width() <= control.width();
    }
    return control.sizeHint().width() <= control.width();
}

}  // namespace

void FitCaptions(QWidget& window) {
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!HasCaption(*control)) {
            continue;
        }
        QFont font = control->font();
        for (int step = 1; step <= kMostSteps && !Fits(*control); ++step) {
            font.setLetterSpacing(QFont::AbsoluteSpacing, -kSpacingStep * step);
            control->setFont(font);
        }
    }
}

}  // namespace kestavon
