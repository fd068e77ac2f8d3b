/*
 * Composes and throws the error for RequiredControl when its typed lookup comes back null.
 */
#include "required_control.h"

#include <stdexcept>
#include <string>

namespace kestavon {

void ThrowMissingControl(const QObject& parent, const char* name, const char* kind) {
    std::string message = "The window cannot be built: it has no " + std::string(kind) +
                          " named \"" + name + "\"";
    // Searching as plain QObject drops the type condition, so a same-named child of another kind
    // is found.
    if (const auto* other = parent.findChild<QObject*>(QString::fromUtf8(name))) {
        message += "; its \"" + std::string(name) + "\" is a " + other->metaObject()->className();
    }
    throw std::logic_error(message + ".");
}

}  // namespace kestavon
