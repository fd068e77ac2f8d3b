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

    // The same kind of box with the warning icon, a button named `action`
    // and a Cancel button, which is the default and the one Escape presses.
    bool Confirm(const std::string& question, const std::string& action) override;

    // The same kind of box with the question icon and the two buttons, the
    // first the default; Escape presses neither.
    bool Offer(const std::string& question, const std::string& take, const std::string& leave) override;

    // The folder of the running executable, with native separators.
    std::string ApplicationFolder() const override;

    // The window boxes stand over when no window is active, as happens for
    // a moment after the box before them closed: the main window.
    void SetOwner(QWidget* owner) { owner_ = owner; }

private:
    // Shows `box` with `text` over the window it belongs over; returns once
    // it is closed.
    void Show(QMessageBox& box, const std::string& text) const;

    QPointer<QWidget> owner_;
};

}  // namespace kestavon
