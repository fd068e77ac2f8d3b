#include "row_height_delegate.h"

#include <QByteArray>
#include <QFontMetrics>
#include <QRawFont>
#include <QtEndian>

namespace kestavon {

namespace {

// Where the OS/2 table of a TrueType font keeps usWinAscent and usWinDescent,
// the extent above and below the baseline that Windows gives a line.
constexpr int kWinAscentOffset = 74;
constexpr int kWinDescentOffset = 76;

}  // namespace

// As Windows measures a line: the font's Windows ascent and descent, in font
// units, scaled to its pixel size and each rounded to whole pixels.
int FontLineHeight(const QFont& font) {
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.fontTable("OS/2");
    if (!raw.isValid() || os2.size() < kWinDescentOffset + 2) {
        return QFontMetrics(font).height();
    }
    const qreal pixels_per_unit = raw.pixelSize() / raw.unitsPerEm();
    const quint16 ascent = qFromBigEndian<quint16>(os2.constData() + kWinAscentOffset);
    const quint16 descent = qFromBigEndian<quint16>(os2.constData() + kWinDescentOffset);
    return qRound(ascent * pixels_per_unit) + qRound(descent * pixels_per_unit);
}

QSize RowHeightDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    if (line_height_ == 0 || option.font != measured_font_) {
        measured_font_ = option.font;
        line_height_ = FontLineHeight(option.font);
    }
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(line_height_);
    return size;
}

void RowHeightDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    option->text += index.data(kShownMarkRole).toString();
}

}  // namespace kestavon
