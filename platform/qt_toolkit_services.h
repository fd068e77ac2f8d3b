// The toolkit services as Qt gives them: a modal QMessageBox for every note
// to the user and every question, and the executable's folder as the
// application folder.
#pragma once

#include "toolkit_services.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <string>

namespace kestavon {

class QtToolkitServices final : public ToolkitServices {
public:
    // The box is captioned with the application title, has one OK button and
    // is modal over whichever window is active, or over the owner when none
    // is; it returns once closed. It breaks the text between words only,
    // never inside a path.
    void ShowMessage(const std::string& prompt, MessageStyle style) override;

    // The same kind of box with the warning icon and the buttons Discard and
    // Cancel, which is the default and the one Escape presses.
    bool ConfirmDiscard(const std::string& question) override;

    // The folder of the running executable, with native separators.
    std::string ApplicationFolder() const override;

    // The window boxes stand over when no window is active, as happens for
    // a moment after the box before them closed: the main window.
    void SetOwner(QWidget* owner) { owner_ = owner; }

private:
    int Ask(QMessageBox::Icon icon, const std::string& text, QMessageBox::StandardButtons buttons,
            QMessageBox::StandardButton default_button) const;

    QPointer<QWidget> owner_;
};

}  // namespace kestavon
