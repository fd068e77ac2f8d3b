// The ANSI code page of a POSIX locale, as Windows gives it to the locale's
// language and script (LOCALE_IDEFAULTANSICODEPAGE) and Wine takes it for
// the Windows programs it runs. The locale names the script where glibc
// does: "sr_RS" is Serbian in Cyrillic, "sr_RS@latin" in Latin letters.
#include "system_code_page_choice.h"

#include "code_page_list.h"

#include <cstdlib>

namespace kestavon {
namespace {

// A language, with the script modifier or country that picks its code page
// where that matters (empty: any); the first row that fits counts.
struct LanguageCodePage {
    std::string_view language;
    std::string_view modifier;
    std::string_view country;
    int code_page;
};

constexpr LanguageCodePage kLanguages[] = {
    {"th", "", "", 874},                                    // Thai
    {"ja", "", "", 932},                                    // Japanese
    {"zh", "", "TW", 950}, {"zh", "", "HK", 950}, {"zh", "", "MO", 950},  // Chinese, traditional
    {"zh", "", "", 936},                                    // Chinese, simplified
    {"ko", "", "", 949},                                    // Korean
    {"sr", "latin", "", 1250},                              // Serbian in Latin letters
    {"uz", "cyrillic", "", 1251},                           // Uzbek in Cyrillic letters
    {"bs", "", "", 1250}, {"cs", "", "", 1250}, {"hr", "", "", 1250}, {"hu", "", "", 1250},
    {"pl", "", "", 1250}, {"ro", "", "", 1250}, {"sk", "", "", 1250}, {"sl", "", "", 1250},
    {"sq", "", "", 1250}, {"tk", "", "", 1250},
    {"ba", "", "", 1251}, {"be", "", "", 1251}, {"bg", "", "", 1251}, {"ky", "", "", 1251},
    {"mk", "", "", 1251}, {"mn", "", "", 1251}, {"ru", "", "", 1251}, {"sah", "", "", 1251},
    {"sr", "", "", 1251}, {"tg", "", "", 1251}, {"tt", "", "", 1251}, {"uk", "", "", 1251},
    {"el", "", "", 1253},                                   // Greek
    {"az", "", "", 1254}, {"tr", "", "", 1254}, {"uz", "", "", 1254},
    {"he", "", "", 1255},                                   // Hebrew
    {"ar", "", "", 1256}, {"ckb", "", "", 1256}, {"fa", "", "", 1256}, {"pa", "", "PK", 1256},
    {"prs", "", "", 1256}, {"sd", "", "", 1256}, {"ug", "", "", 1256}, {"ur", "", "", 1256},
    {"et", "", "", 1257}, {"lt", "", "", 1257}, {"lv", "", "", 1257},  // Baltic
    {"vi", "", "", 1258},                                   // Vietnamese
};

constexpr int kOtherLanguages = 1252;

// Every code page a language is given is one the program knows by number.
constexpr bool IsListed(int code_page) {
    for (const SingleByteCodePage& single : kSingleByteCodePages) {
        if (single.number == code_page) return true;
    }
    for (const int multi : kMultiByteCodePages) {
        if (multi == code_page) return true;
    }
    return false;
}

constexpr bool EveryLanguageListed() {
    for (const LanguageCodePage& row : kLanguages) {
        if (!IsListed(row.code_page)) return false;
    }
    return IsListed(kOtherLanguages);
}

static_assert(EveryLanguageListed(), "a language's code page is missing from code_page_list.h");

// The part of `name` from `start` up to the first of `ends`.
std::string_view Part(std::string_view name, std::size_t start, std::string_view ends) {
    if (start >= name.size()) return {};
    const std::size_t end = name.find_first_of(ends, start);
    return name.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

}  // namespace

int LocaleCodePage(std::string_view locale) {
    // language[_COUNTRY][.charset][@modifier]
    const std::string_view language = Part(locale, 0, "_.@");
    const std::size_t underscore = locale.find('_');
    const std::string_view country =
        underscore == std::string_view::npos ? std::string_view() : Part(locale, underscore + 1, ".@");
    const std::size_t at = locale.find('@');
    const std::string_view modifier =
        at == std::string_view::npos ? std::string_view() : locale.substr(at + 1);
    for (const LanguageCodePage& row : kLanguages) {
        if (row.language == language && (row.modifier.empty() || row.modifier == modifier) &&
            (row.country.empty() || row.country == country)) {
            return row.code_page;
        }
    }
    return kOtherLanguages;
}

std::string EnvironmentLocale() {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return {};
}

}  // namespace kestavon
