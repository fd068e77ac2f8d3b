#include "message_box_text.h"

#include <QFontMetricsF>
#include <QtMath>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace kestavon {

namespace {

// The limits of a message box's width that Qt keeps to, for a screen
// `screen` pixels wide. Sentences are broken to the narrow width, half the
// screen's width and at most 500 pixels; the box grows beyond it only for a
// word that is wider, up to the widest box: the screen's width on a screen
// up to 1024 pixels wide, otherwise 480 pixels less and at most 1000.
int NarrowBox(int screen) { return std::min(screen / 2, 500); }
int WidestBox(int screen) { return screen <= 1024 ? screen : std::min(screen - 480, 1000); }

// The width `text` takes on a line, a fraction of a pixel counted whole: the
// label lays out its lines at the letters' own, fractional, advances.
int Width(const QString& text, const QFontMetricsF& metrics) {
    return qCeil(metrics.horizontalAdvance(text));
}

// The width of the widest run of characters without a blank: a word, or a
// path.
int WidestWord(const QString& text, const QFontMetricsF& metrics) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            widest = std::max(widest, Width(word, metrics));
        }
    }
    return widest;
}

// Breaks each line wider than `room` at the last blank before the word that
// would not fit, so that every line holds as many whole words as fit.
QString BreakAtBlanks(const QString& text, const QFontMetricsF& metrics, int room) {
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        qsizetype start = 0;   // where the line being filled starts
        qsizetype blank = -1;  // the last blank seen, before the word at hand
        for (qsizetype i = 0; i < line.size(); ++i) {
            if (line[i] == QLatin1Char(' ')) {
                blank = i;
                continue;
            }
            const bool word_ends = i + 1 == line.size() || line[i + 1] == QLatin1Char(' ');
            if (word_ends && blank > start &&
                Width(line.mid(start, i + 1 - start), metrics) > room) {
                line[blank] = QLatin1Char('\n');
                start = blank + 1;
            }
        }
    }
    return lines.join(QLatin1Char('\n'));
}

int WidestLine(const QString& text, const QFontMetricsF& metrics) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        widest = std::max(widest, Width(line, metrics));
    }
    return widest;
}

}  // namespace

void SetTextBrokenAtBlanks(QMessageBox& box, const QString& text) {
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    // The label is the box's own, found by the name Qt gives it; a Qt that
    // names it otherwise shows the text as the box lays it out itself.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr) return;
    // What the box needs beside its text: margins, icon and spacing.
    label->setWordWrap(false);
    const int beside = box.layout()->totalMinimumSize().width() - label->minimumSizeHint().width();
    const int screen = box.screen()->availableGeometry().width();
    const QFontMetricsF metrics(label->font());
    const int widest = WidestBox(screen) - beside;
    const int room = std::min(std::max(NarrowBox(screen) - beside, WidestWord(text, metrics)), widest);
    const QString shown = BreakAtBlanks(text, metrics, room);
    box.setText(shown);
    // The box grows to the widest line, where it would otherwise keep to
    // its narrow width and break a long path at its slashes; never wider
    // than the widest box, or a longer path would run past its right edge.
    label->setMinimumWidth(std::min(WidestLine(shown, metrics), widest));
}

}  // namespace kestavon
