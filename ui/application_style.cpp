#include "application_style.h"

#include <QIcon>
#include <QPainter>
#include <QString>
#include <QStyleOption>
#include <QWidget>

namespace kestavon {

ApplicationStyle::ApplicationStyle() : QProxyStyle(QStringLiteral("Windows")) {}

// A menu bar builds its overflow button, arrow included, as it is made. The
// main window's two menus always fit its fixed width, so the button never
// shows: without the arrow, start-up decodes none of its images.
QIcon ApplicationStyle::standardIcon(StandardPixmap standard_icon, const QStyleOption* option,
                                     const QWidget* widget) const {
    if (standard_icon == SP_ToolBarHorizontalExtensionButton) {
        return QIcon();
    }
    return QProxyStyle::standardIcon(standard_icon, option, widget);
}

// The Windows style gives the menu bar of a QMainWindow alone its ground and
// the dark line that rules it off along its bottom, both drawn with the
// bar's empty area, which is clipped to leave out the menu titles. The main
// window here is a plain window with the bar at its top: its bar gets the
// same ground. At a fractional scale the titles' areas round outward onto the
// line's device pixels and cut it short under the titles. The titles are
// drawn by then, so the line is drawn unclipped, whole, across the bar.
void ApplicationStyle::drawControl(ControlElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_MenuBarEmptyArea && widget && widget->parentWidget() &&
        widget->parentWidget()->isWindow()) {
        painter->fillRect(option->rect, option->palette.button());
        painter->save();
        painter->setClipping(false);
        painter->setPen(option->palette.dark().color());
        painter->drawLine(option->rect.bottomLeft(), option->rect.bottomRight());
        painter->restore();
    }
}

}  // namespace kestavon
