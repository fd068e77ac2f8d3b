// Toolkit services for window tests: every message box and every question is
// recorded instead of shown, a question is answered as the test says, and
// the application folder is whatever the test says.
#pragma once

#include "toolkit_services.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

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

    bool ConfirmDiscard(const std::string& question) override {
        questions.append(QString::fromStdString(question));
        return discard;
    }

    std::string ApplicationFolder() const override { return application_folder_; }

    QList<RecordedMessage> messages;
    QStringList questions;
    bool discard = true;  // the answer to every question: Discard, or Cancel

private:
    std::string application_folder_;
};

}  // namespace kestavon
