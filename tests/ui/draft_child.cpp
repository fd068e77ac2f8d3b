// The program as a test starts it in a process of its own, to be killed
// and started again: the main window as Kestavon builds it, with its drafts
// in the folder the test names, and boxes and questions recorded rather
// than shown.
//
//   draft_child FOLDER LANGUAGE restore|discard
//
// Once started as the program starts (the draft left offered, answered as
// told), it prints what it was offered and what its window holds, then
// works its window as its standard input says, line by line:
//   type CONTROL TEXT   types TEXT into that box (Combo1's edit field, the
//                       Skill drop-down by its keys)
//   click CONTROL       presses that button
// and answers each line with "done".

#include "application_setup.h"
#include "draft_files.h"
#include "form1.h"
#include "language.h"
#include "recording_services.h"
#include "remembered_places.h"
#include "typing.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTextStream>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

using namespace kestavon;

namespace {

void Print(const QString& line) {
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// Every named box, drop-down and list of the window, as it holds them.
QByteArray Holdings(const QWidget& window) {
    QJsonObject holdings;
    for (const QLineEdit* box : window.findChildren<QLineEdit*>()) {
        if (!box->objectName().isEmpty()) holdings.insert(box->objectName(), box->text());
    }
    for (const QComboBox* combo : window.findChildren<QComboBox*>()) {
        holdings.insert(combo->objectName(), combo->currentText());
    }
    for (const QListWidget* list : window.findChildren<QListWidget*>()) {
        QJsonArray items;
        for (int row = 0; row < list->count(); ++row) items.append(list->item(row)->text());
        holdings.insert(list->objectName(), items);
    }
    return QJsonDocument(holdings).toJson(QJsonDocument::Compact);
}

void Work(QWidget& window, const QString& line) {
    const QString command = line.section(QLatin1Char(' '), 0, 0);
    const QString control = line.section(QLatin1Char(' '), 1, 1);
    const QString text = line.section(QLatin1Char(' '), 2);
    if (command == QLatin1String("click")) {
        window.findChild<QPushButton*>(control)->click();
    } else if (auto* combo = window.findChild<QComboBox*>(control)) {
        TypeText(combo->isEditable() ? static_cast<QWidget*>(combo->lineEdit()) : combo, text);
    } else {
        TypeText(window.findChild<QLineEdit*>(control), text);
    }
    Print(QStringLiteral("done"));
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    ConfigureApplication();
    const QStringList arguments = QCoreApplication::arguments();
    UseLanguage(arguments.at(2));
    testing::RecordingServices services;
    services.take_offer = arguments.at(3) == QLatin1String("restore");
    RememberedPlaces places(QString(), services);
    DraftFiles drafts(arguments.at(1), services);
    Form1 window(
        services, [](const QString&, const DocumentAnswer&) {},
        [](const QString&, const QString&, const QString&) { return QString(); },
        [](const QString&, const QString&, const QString&) { return QStringList(); },
        [](const QString&, const QString&, const std::vector<SidebarPlace>&) { return QString(); }, places, drafts);
    window.show();
    window.Start({});
    for (const auto& offer : services.offers) {
        Print(QStringLiteral("offer\t%1\t%2")
                  .arg(QString::fromStdString(offer.question), QString::fromStdString(offer.take)));
    }
    Print(QStringLiteral("holds\t") + QString::fromUtf8(Holdings(window)));
    Print(QStringLiteral("ready"));

    QSocketNotifier input(fileno(stdin), QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &window, [&window, &input] {
        std::string line;
        if (!std::getline(std::cin, line)) {
            input.setEnabled(false);
            return;
        }
        Work(window, QString::fromStdString(line));
    });
    return QApplication::exec();
}
