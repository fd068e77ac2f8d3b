// The language the windows speak: English, as the program was written, or
// one of the translations compiled into it. It follows the system's
// language, or the one the command line names; every other language gives
// English.
#pragma once

#include "translated_languages.h"

#include <QLocale>
#include <QString>

namespace kestavon {

// The language of the program's own texts.
inline constexpr char kSourceLanguage[] = "en";

// The languages the program speaks, by their ISO 639-1 codes, English first;
// the translations are those the build compiles in (ui/CMakeLists.txt).
inline constexpr const char* kLanguages[] = {kSourceLanguage, KESTAVON_TRANSLATED_LANGUAGES};

bool IsOfferedLanguage(const QString& code);

// The offered languages in words, for --help and a refusal: "en, ru, pl, cs
// and de".
QString OfferedLanguagesInWords();

// `chosen` when the command line named a language; otherwise the language
// of `system` where the program speaks it, and English where it does not.
QString ChooseLanguage(const QString& chosen, const QLocale& system);

// Makes the application speak `code`: the program's catalogue and Qt's own
// for its dialogs and standard buttons, both compiled into the program, are
// installed, and the campaign core's texts are translated through them
// (player_text.h); English installs none. Call after the QApplication exists and
// before the first window is built; a second call replaces the first.
void UseLanguage(const QString& code);

// The language UseLanguage last made the application speak; English before
// the first call.
QString CurrentLanguage();

}  // namespace kestavon
