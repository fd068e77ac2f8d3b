#include "list_box.h"

#include "row_height_delegate.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace kestavon {

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setItemDelegate(new RowHeightDelegate(this));
}

// Qt marks the focus on the current item only: an empty list with the focus,
// or one given it by a click below its items, would show no sign of it. Such
// a list gets the mark on its first row, or where that row would be.
void ListBox::paintEvent(QPaintEvent* event) {
    QListWidget::paintEvent(event);
    if (!hasFocus() || currentItem()) {
        return;
    }
    QPainter painter(viewport());
    QStyleOptionFocusRect mark;
    mark.initFrom(this);
    mark.rect = count() > 0 ? visualItemRect(item(0))
                            : QRect(0, 0, viewport()->width(), FontLineHeight(font()));
    mark.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &mark, &painter, this);
}

void ListBox::rowsInserted(const QModelIndex& parent, int start, int end) {
    QListWidget::rowsInserted(parent, start, end);
    scrollTo(model()->index(end, 0, parent));
}

}  // namespace kestavon
