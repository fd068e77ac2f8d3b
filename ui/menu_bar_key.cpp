#include "menu_bar_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace kestavon {

namespace {

// A menu bar enters and leaves its keyboard mode when Alt is tapped: pressed
// and released with no other key between. F10 gives it that tap.
void TapAlt(QWidget& target) {
    QKeyEvent override_event(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(&target, &override_event);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(&target, &release);
}

}  // namespace

void MoveToMenuBarOnF10(QWidget& window) {
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    QObject::connect(f10, &QShortcut::activated, &window, [&window] {
        QWidget* focus = window.focusWidget();
        TapAlt(focus ? *focus : window);
    });
}

}  // namespace kestavon
