#include "qt_toolkit_services.h"

#include "application_icon.h"
#include "kestavon_version.h"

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

void QtToolkitServices::ShowMessage(const std::string& prompt, MessageStyle style) {
    QWidget* over = QApplication::activeWindow();
    if (!over) over = owner_;
    QMessageBox box(IconFor(style), QString::fromUtf8(kApplicationTitle),
                    QString::fromStdString(prompt), QMessageBox::Ok, over);
    box.setWindowIcon(ApplicationIcon());
    box.exec();
}

std::string QtToolkitServices::ApplicationFolder() const {
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toStdString();
}

}  // namespace kestavon
