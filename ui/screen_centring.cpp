#include "screen_centring.h"

#include "twips.h"
#include "window_centring.h"

#include <QEvent>
#include <QObject>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>

namespace kestavon {

namespace {

// Moves the window's outer frame to the middle of its screen; returns the
// outer size it was centred for.
QSize Centre(QWidget& window) {
    const QRect screen_area = window.screen()->geometry();
    const QRect outer = window.frameGeometry();
    const WindowPosition position =
        CentreOnScreen(PixelsToTwips(screen_area.width()), PixelsToTwips(screen_area.height()),
                       PixelsToTwips(outer.width()), PixelsToTwips(outer.height()));
    window.move(screen_area.x() + TwipsToNearestPixel(position.left),
                screen_area.y() + TwipsToNearestPixel(position.top));
    return outer.size();
}

// Waits for the first move that comes with the window manager's frame, and
// centres the window again if that frame is not the size it was centred for.
class FrameWatch final : public QObject {
public:
    FrameWatch(QWidget& window, QSize centred_for)
        : QObject(&window), window_(window), centred_for_(centred_for) {
        window_.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Move &&
            window_.frameGeometry().size() != window_.geometry().size()) {
            window_.removeEventFilter(this);
            deleteLater();
            if (window_.frameGeometry().size() != centred_for_) {
                Centre(window_);
            }
        }
        return false;
    }

private:
    QWidget& window_;
    QSize centred_for_;
};

}  // namespace

void CentreWindowOnScreen(QWidget& window) {
    new FrameWatch(window, Centre(window));
}

}  // namespace kestavon
