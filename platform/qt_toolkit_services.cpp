#include "qt_toolkit_services.h"

#include "application_icon.h"
#include "kestavon_version.h"
#include "message_box_text.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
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
    // Reached only by a value outside the three styles. With no default case, a compiler can warn
    // when a new style is left out.
    return QMessageBox::NoIcon;
}

}  // namespace

// A box over whichever window is active, or over the owner when none is,
// captioned with the application title.
void QtToolkitServices::Show(QMessageBox& box, const std::string& text) const {
    QWidget* over = QApplication::activeWindow();
    if (!over) over = owner_;
    // The flags are passed on because setParent without them resets them, which would turn the box
    // into a plain child widget inside its parent.
    box.setParent(over, box.windowFlags());
    box.setWindowTitle(QString::fromUtf8(kApplicationTitle));
    box.setWindowIcon(ApplicationIcon());
    SetTextBrokenAtBlanks(box, QString::fromStdString(text));
    box.exec();
}

void QtToolkitServices::ShowMessage(const std::string& prompt, MessageStyle style) {
    QMessageBox box(IconFor(style), QString(), QString(), QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    Show(box, prompt);
}

bool QtToolkitServices::Confirm(const std::string& question, const std::string& action) {
    QMessageBox box(QMessageBox::Warning, QString(), QString(), QMessageBox::Cancel);
    const QPushButton* chosen =
        box.addButton(QString::fromStdString(action), QMessageBox::AcceptRole);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    Show(box, question);
    // Escape counts as Cancel, so the answer is true only when the action button itself was
    // pressed.
    return box.clickedButton() == chosen;
}

bool QtToolkitServices::Offer(const std::string& question, const std::string& take, const std::string& leave) {
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::NoButton);
    QPushButton* taken = box.addButton(QString::fromStdString(take), QMessageBox::AcceptRole);
    box.addButton(QString::fromStdString(leave), QMessageBox::DestructiveRole);
    box.setDefaultButton(taken);
    Show(box, question);
    return box.clickedButton() == taken;
}

std::string QtToolkitServices::ApplicationFolder() const {
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toStdString();
}

}  // namespace kestavon
