#include "form_controls.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QString>

namespace kestavon {

namespace {

// Qt's push button answers Return and Enter only as a default or auto-default
// button, which belong to dialogs: there the default one answers them from
// every control of the window. This one answers them only while it has the
// focus. A key held down presses it once.
class CommandButton final : public QPushButton {
public:
    CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
        setAutoDefault(false);
        setDefault(false);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (!enter) {
            QPushButton::keyPressEvent(event);
            return;
        }
        if (!event->isAutoRepeat()) {
            click();
        }
        event->accept();
    }
};

}  // namespace

QLabel* MakeLabel(const QString& caption, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QPushButton* MakeCommandButton(const QString& caption, QWidget* parent) {
    return new CommandButton(caption, parent);
}

}  // namespace kestavon
