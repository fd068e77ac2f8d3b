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

// Joins the characters of every run without a blank with word joiners, which
// are not drawn: the box then breaks its text only at blanks, and grows wide
// enough (up to the screen's width) to show a path on one line, instead of
// breaking it at a slash or after a drive's colon.
QString WithWholeWords(const QString& text) {
    const QChar word_joiner(0x2060);
    QString joined;
    joined.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        joined += text[i];
        const bool inside_run = i + 1 < text.size() && !text[i].isSpace() &&
                                !text[i + 1].isSpace() && !text[i].isHighSurrogate();
        if (inside_run) joined += word_joiner;
    }
    return joined;
}

}  // namespace

void QtToolkitServices::ShowMessage(const std::string& prompt, MessageStyle style) {
    QWidget* over = QApplication::activeWindow();
    if (!over) over = owner_;
    QMessageBox box(IconFor(style), QString::fromUtf8(kApplicationTitle),
                    WithWholeWords(QString::fromStdString(prompt)), QMessageBox::Ok, over);
    box.setWindowIcon(ApplicationIcon());
    box.exec();
}

std::string QtToolkitServices::ApplicationFolder() const {
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toStdString();
}

}  // namespace kestavon
