#include "language.h"

#include "player_text.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>

#include <memory>

namespace kestavon {

namespace {

// Where the build puts the compiled catalogues among the program's
// resources, and the names they start with: the program's own and Qt's.
const QString kCatalogueFolder = QStringLiteral(":/i18n");
const char* const kCatalogues[] = {"kestavon", "qtbase"};

QString& Spoken() {
    static QString spoken = QString::fromLatin1(kSourceLanguage);
    return spoken;
}

}  // namespace

bool IsOfferedLanguage(const QString& code) {
    for (const char* language : kLanguages) {
        if (code == QLatin1String(language)) return true;
    }
    return false;
}

QString OfferedLanguagesInWords() {
    QStringList codes;
    for (const char* language : kLanguages) codes << QString::fromLatin1(language);
    const QString last = codes.takeLast();
    return QCoreApplication::translate("CommandLine", "%1 and %2")
        .arg(codes.join(QStringLiteral(", ")), last);
}

QString ChooseLanguage(const QString& chosen, const QLocale& system) {
    if (!chosen.isEmpty()) return chosen;
    const QString language = QLocale::languageToCode(system.language());
    return IsOfferedLanguage(language) ? language : QString::fromLatin1(kSourceLanguage);
}

void UseLanguage(const QString& code) {
    Spoken() = code;
    // The campaign core's messages, in the language of the catalogues
    // installed below, under the context its texts are marked with.
    InstallTranslator([](std::string_view english) {
        return QCoreApplication::translate("Kestavon", std::string(english).c_str()).toStdString();
    });
    static std::unique_ptr<QTranslator> installed[std::size(kCatalogues)];
    for (std::size_t i = 0; i < std::size(kCatalogues); ++i) {
        installed[i].reset();  // a translator removes itself as it goes
        if (code == QLatin1String(kSourceLanguage)) continue;
        auto translator = std::make_unique<QTranslator>();
        const QString name = QString::fromLatin1(kCatalogues[i]) + QLatin1Char('_') + code;
        if (translator->load(name, kCatalogueFolder)) {
            QCoreApplication::installTranslator(translator.get());
            installed[i] = std::move(translator);
        }
    }
}

QString CurrentLanguage() {
    return Spoken();
}

}  // namespace kestavon
