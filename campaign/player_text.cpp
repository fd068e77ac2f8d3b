/*
 * Holds the process's one translator, which Words calls, and fills numbered places in texts.
 */
#include "player_text.h"

#include <utility>

namespace kestavon {
namespace {

// Built on the first call, so it is ready whichever of InstallTranslator and Words comes first.
Translator& Installed() {
    static Translator translator;
    return translator;
}

}  // namespace

void InstallTranslator(Translator translator) { Installed() = std::move(translator); }

std::string Words(std::string_view english) {
    const Translator& translator = Installed();
    return translator ? translator(english) : std::string(english);
}

std::string Filled(std::string_view text, std::initializer_list<std::string_view> parts) {
    std::string filled;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char next = at + 1 < text.size() ? text[at + 1] : '\0';
        // With two parts, "%3" gives 2, which is not below the size, so the "%" is copied and the
        // "3" follows it. A character below '1' wraps to a huge number.
        const std::size_t part = static_cast<std::size_t>(next - '1');
        if (text[at] == '%' && next >= '1' && next <= '9' && part < parts.size()) {
            filled.append(*(parts.begin() + part));
            ++at;
        } else {
            filled += text[at];
        }
    }
    return filled;
}

}  // namespace kestavon
