#include "caption_fit.h"

#include "twips.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QWidget>
#include <QtMath>

#include <algorithm>

namespace kestavon {

namespace {

// The gap the window keeps between a label and the box beside it.
constexpr int kLabelGapTwips = 105;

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

// The width a button needs to show its caption whole: the text, a fraction
// of a pixel counted whole, and the style's margin and frame around it.
int ButtonCaptionWidth(const QPushButton& button) {
    const QStyle* style = button.style();
    return qCeil(QFontMetricsF(button.font()).horizontalAdvance(button.text())) +
           style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
           2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
}

// The room a label's caption has: up to the gap before the nearest control
// to its right on its row, or the window's edge. A label may reach under the
// box beside it ("Your Name:" does), where its caption would run into the
// box.
int RoomOf(const QLabel& label) {
    int right_edge = label.parentWidget()->width();
    for (const QWidget* other : label.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const bool same_row = other->y() < label.geometry().bottom() && label.y() < other->geometry().bottom();
        if (other != &label && same_row && other->x() > label.x()) {
            right_edge = std::min(right_edge, other->x() - TwipsToPixels(kLabelGapTwips));
        }
    }
    return right_edge - label.x();
}

// A caption fits when the text with the style's margins around it is no
// wider than its control, and a label's no wider than its room. A button's
// own size hint would not do: it never asks for less than the style's
// smallest button, however short the text.
bool Fits(const QWidget& control) {
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        return ButtonCaptionWidth(*button) <= button->width();
    }
    if (qobject_cast<const QGroupBox*>(&control)) {
        return control.minimumSizeHint().width() <= control.width();
    }
    const auto& label = static_cast<const QLabel&>(control);
    return label.sizeHint().width() <= std::min(label.width(), RoomOf(label));
}

// A label too narrow for its caption grows to the right into its room, and
// never shrinks.
void GrowIntoRoom(QLabel& label) {
    if (label.sizeHint().width() > label.width()) {
        label.resize(std::min(label.sizeHint().width(), std::max(label.width(), RoomOf(label))), label.height());
    }
}

}  // namespace

void FitCaptions(QWidget& window) {
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!HasCaption(*control)) {
            continue;
        }
        if (auto* label = qobject_cast<QLabel*>(control)) {
            GrowIntoRoom(*label);
        }
        QFont font = control->font();
        const double own_spacing = font.letterSpacing();
        for (int step = 1; step <= kMostSteps && !Fits(*control); ++step) {
            font.setLetterSpacing(QFont::AbsoluteSpacing, own_spacing - kSpacingStep * step);
            control->setFont(font);
        }
    }
}

}  // namespace kestavon
