// What a window test's recording services saw, as Qt values the test can
// compare: the message boxes as (text, style number), the questions and the
// buttons they offered besides Cancel.
#pragma once

#include "recording_services.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace kestavon {

using testing::RecordingServices;
using RecordedMessage = QPair<QString, int>;  // prompt, style number

inline QList<RecordedMessage> Messages(const RecordingServices& services) {
    QList<RecordedMessage> messages;
    for (const auto& [text, style] : services.boxes) {
        messages.append({QString::fromStdString(text), static_cast<int>(style)});
    }
    return messages;
}

inline QStringList Questions(const RecordingServices& services) {
    QStringList questions;
    for (const auto& question : services.questions) questions << QString::fromStdString(question.first);
    return questions;
}

inline QStringList Actions(const RecordingServices& services) {
    QStringList actions;
    for (const auto& question : services.questions) actions << QString::fromStdString(question.second);
    return actions;
}

}  // namespace kestavon
