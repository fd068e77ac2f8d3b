#include "readme_viewer.h"

#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace kestavon {

namespace {

// English, marked for the translations and translated in the Form1 context,
// the window the command belongs to.
const char kReadmeFileName[] = "readme.doc";
const char kTranslatedReadmeFileName[] = "readme_%1.doc";  // %1: the language's code
const char kReadmeNote[] = QT_TRANSLATE_NOOP("Form1", "Please read the README thouroghly!");
const char kReadmeCannotOpen[] = QT_TRANSLATE_NOOP("Form1", "The player's guide %1 cannot be opened: %2.");

QString Translated(const char* english) { return QCoreApplication::translate("Form1", english); }

}  // namespace

void ViewReadme(ToolkitServices& services, const DocumentOpener& opener, const QObject& owner) {
    services.ShowMessage(Translated(kReadmeNote).toStdString(), MessageStyle::Information);
    const QString name = QString::fromLatin1(kReadmeFileName);
    const QDir working_directory = QDir::current();
    const QDir application_folder(
        QDir::fromNativeSeparators(QString::fromStdString(services.ApplicationFolder())));
    QStringList candidates;
    const QString language = CurrentLanguage();
    if (language != QLatin1String(kSourceLanguage)) {
        candidates << application_folder.absoluteFilePath(QString::fromLatin1(kTranslatedReadmeFileName).arg(language));
    }
    candidates << application_folder.absoluteFilePath(name) << working_directory.absoluteFilePath(name);
    QString readme;
    for (const QString& candidate : candidates) {
        if (readme.isEmpty() && QFileInfo(candidate).isFile()) {
            readme = candidate;
        }
    }
    if (readme.isEmpty()) {
        const auto shown = [](const QDir& folder) { return QDir::toNativeSeparators(folder.absolutePath()); };
        const QString where =
            working_directory == application_folder
                ? QCoreApplication::translate("Form1", "it is not in the folder %1").arg(shown(application_folder))
                : QCoreApplication::translate("Form1", "it is in neither the folder %1 nor the folder %2")
                      .arg(shown(application_folder), shown(working_directory));
        services.ShowMessage(Translated(kReadmeCannotOpen).arg(name, where).toStdString(),
                             MessageStyle::Warning);
        return;
    }
    const QPointer<const QObject> alive(&owner);
    opener(readme, [alive, &services, readme](const QString& failure) {
        if (alive && !failure.isEmpty()) {
            services.ShowMessage(
                Translated(kReadmeCannotOpen).arg(QDir::toNativeSeparators(readme), failure).toStdString(),
                MessageStyle::Warning);
        }
    });
}

}  // namespace kestavon
