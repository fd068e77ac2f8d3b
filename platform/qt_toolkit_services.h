// The toolkit services as Qt gives them: a modal QMessageBox for every note
// to the user and the executable's folder as the application folder.
#pragma once

#include "toolkit_services.h"

#include <string>

namespace kestavon {

class QtToolkitServices final : public ToolkitServices {
public:
    // The box is captioned with the application title, has one OK button and
    // is modal over whichever window is active; it returns once closed.
    void ShowMessage(const std::string& prompt, MessageStyle style) override;

    // The folder of the running executable, with native separators.
    std::string ApplicationFolder() const override;
};

}  // namespace kestavon
