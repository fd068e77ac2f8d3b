// The texts of the campaign core that a player reads, in the player's
// language. Each is written in English where the core uses it, marked with
// KESTAVON_TEXT so that lupdate gathers it into the translations, and passed
// through Words before its parts (paths, values, numbers) are filled in, so
// a translation puts the parts where its language needs them. The core knows
// no toolkit: the windows install the translator once at start-up; without
// one, the English comes back.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// An English text for the player, as it stands; `scope` is the context the
// translations file it under, "Kestavon" for every text of the core (lupdate
// reads this as Qt's QT_TRANSLATE_NOOP, see ui/CMakeLists.txt).
#define KESTAVON_TEXT(scope, text) text

namespace kestavon {

// Gives the player's words for an English text marked with KESTAVON_TEXT.
using Translator = std::function<std::string(std::string_view english)>;

// Makes Words translate with `translator`; an empty one gives English.
void InstallTranslator(Translator translator);

// The player's words for `english`, a text marked with KESTAVON_TEXT.
std::string Words(std::string_view english);

// `text` with "%1" to "%9" replaced by the parts in order, in one pass, so
// a part that itself holds "%2" stays as it is; any other "%" stays.
std::string Filled(std::string_view text, std::initializer_list<std::string_view> parts);

}  // namespace kestavon
