#include "qt_toolkit_services.h"

#include "application_icon.h"
#include "kestavon_version.h"
#include "message_box_text.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QString>

namespace kestavon {

namespace {

QMessageBox::Icon IconFor(MessageStyle style) {
    switch (style) {
    case MessageStyle::Stop:
        return QMessageBox::Critical;
    case MessageStyle::Warning:
        return QMessageBox::Warning;
    case MessageStyle::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

// A box over whichever window is active, or over the owner when none is,
// captioned with the application title; returns the button chosen.
int QtToolkitServices::Ask(QMessageBox::Icon icon, const std::string& text,
                           QMessageBox::StandardButtons buttons,
                           QMessageBox::StandardButton default_button) const {
    QWidget* over = QApplication::activeWindow();
    if (!over) over = owner_;
    QMessageBox box(icon, QString::fromUtf8(kApplicationTitle), QString(), buttons, over);
    box.setWindowIcon(ApplicationIcon());
    box.setDefaultButton(default_button);
    SetTextBrokenAtBlanks(box, QString::fromStdString(text));
    return box.exec();
}

void QtToolkitServices::ShowMessage(const std::string& prompt, MessageStyle style) {
    Ask(IconFor(style), prompt, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtToolkitServices::ConfirmDiscard(const std::string& question) {
    return Ask(QMessageBox::Warning, question, QMessageBox::Discard | QMessageBox::Cancel,
               QMessageBox::Cancel) == QMessageBox::Discard;
}

std::string QtToolkitServices::ApplicationFolder() const {
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toStdString();
}

}  // namespace kestavon
