// Finding a control of a window by its name, checked: a window is built from
// tables that name its controls, and a name that is missing or mistyped, or
// a control of another kind than the code needs, must stop the window as it
// is built, with the name in the message, never leave a null pointer for
// later.
#pragma once

#include <QObject>
#include <QString>

namespace kestavon {

// Throws std::logic_error saying that `parent` has no `kind` named `name`,
// and what the child of that name is, if there is one.
[[noreturn]] void ThrowMissingControl(const QObject& parent, const char* name, const char* kind);

// The child of `parent` named `name`, of type Widget (any QObject type).
template <typename Widget>
Widget* RequiredControl(const QObject& parent, const char* name) {
    auto* found = parent.findChild<Widget*>(QString::fromUtf8(name));
    if (!found) {
        ThrowMissingControl(parent, name, Widget::staticMetaObject.className());
    }
    return found;
}

}  // namespace kestavon
