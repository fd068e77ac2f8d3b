// What the campaign core and the windows ask of the desktop they run on.
// Plain C++ so the core stays free of the toolkit; qt_toolkit_services.h is
// the real implementation and the tests pass recording ones.
#pragma once

#include <string>

namespace kestavon {

// The icon of a message box; the numbers are the Windows message-box flags
// of the same meaning, which the program has always used.
enum class MessageStyle : int {
    Stop = 16,
    Warning = 48,
    Information = 64,
};

class ToolkitServices {
public:
    virtual ~ToolkitServices() = default;

    // A modal box with one OK button, captioned with the application title.
    // Returns when the user has closed it.
    virtual void ShowMessage(const std::string& prompt, MessageStyle style) = 0;

    // A modal box captioned with the application title that asks `question`,
    // with a button named `action` ("Discard", "Replace") and a Cancel
    // button; Cancel is the default and Escape chooses it. True when the
    // user chose the action.
    virtual bool Confirm(const std::string& question, const std::string& action) = 0;

    // A modal box captioned with the application title that offers what
    // `question` asks, with a button named `take` ("Restore"), which is the
    // default, and one named `leave` ("Discard"); there is no Cancel, so the
    // user chooses one of the two. True when the user chose `take`.
    virtual bool Offer(const std::string& question, const std::string& take, const std::string& leave) = 0;

    // The folder of the executable, UTF-8, spelled as the platform spells
    // paths, with no trailing separator except at the root.
    virtual std::string ApplicationFolder() const = 0;
};

}  // namespace kestavon
