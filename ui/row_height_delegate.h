// Rows of a list or a drop-down one line of their font high, as a Windows
// list box makes them: 13 pixels for Tahoma 8.25 point at 96 dpi. Qt would
// take the height of the stand-in Tahoma's bitmaps, or its typographic
// ascent, instead: two or three pixels less, and the selection bar would cut
// the descenders.
#pragma once

#include <QFont>
#include <QStyledItemDelegate>

namespace kestavon {

// The height of one line of text in font, in pixels.
int FontLineHeight(const QFont& font);

// A row shows the text of this role after its item's own: a mark the view
// adds (mission_marks.h), which is no part of the item's text.
inline constexpr int kShownMarkRole = Qt::UserRole + 1;

class RowHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    // Every row of a view is in the view's font: measured once for it.
    mutable QFont measured_font_;
    mutable int line_height_ = 0;
};

}  // namespace kestavon
