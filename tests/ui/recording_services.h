// Toolkit services for window tests: every message box is recorded instead
// of shown, and the application folder is whatever the test says.
#pragma once

#include "toolkit_services.h"

#include <QList>
#include <QPair>
#include <QString>

#include <string>
#include <utility>

namespace kestavon {

using RecordedMessage = QPair<QString, int>;  // prompt, style number

class RecordingServices final : public ToolkitServices {
public:
    explicit RecordingServices(std::string application_folder = "/nonexistent")
        : application_folder_(std::move(application_folder)) {}

    void ShowMessage(const std::string& prompt, MessageStyle style) override {
        messages.append({QString::fromStdString(prompt), static_cast<int>(style)});
    }

    std::string ApplicationFolder() const override { return application_folder_; }

    QList<RecordedMessage> messages;

private:
    std::string application_folder_;
};

}  // namespace kestavon
