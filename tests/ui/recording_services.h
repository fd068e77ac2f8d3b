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

    bool Confirm(const std::string& question, const std::string& action) override {
        questions.append(QString::fromStdString(question));
        actions.append(QString::fromStdString(action));
        return confirm;
    }

    std::string ApplicationFolder() const override { return application_folder_; }

    QList<RecordedMessage> messages;
    QStringList questions;
    QStringList actions;  // the button each question offered besides Cancel
    bool confirm = true;  // the answer to every question: the action, or Cancel

private:
    std::string application_folder_;
};

}  // namespace kestavon
