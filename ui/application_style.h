// The widget style of the program's windows: Qt's "Windows" style, less the
// arrow image of a menu bar's overflow button, with the ground of a window's
// menu bar and the line under it as the style gives a main window's, the
// line drawn whole at every scale.
#pragma once

#include <QProxyStyle>

namespace kestavon {

class ApplicationStyle final : public QProxyStyle {
public:
    ApplicationStyle();

    // The Windows style's icons, except none for a menu bar's overflow button.
    QIcon standardIcon(StandardPixmap standard_icon, const QStyleOption* option,
                       const QWidget* widget) const override;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

}  // namespace kestavon
