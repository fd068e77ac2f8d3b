#include "application_style.h"

#include <QIcon>
#include <QString>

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

}  // namespace kestavon
